// Start-up checks: the data folder beside the program.
#include "app/StartChecks.h"

#include "platform/Message.h"
#include "platform/Paths.h"

#include <filesystem>
#include <string>

bool DataFolderFound() {
    if (!FindResourceBase()) {
        ShowMessage("The program's own folder cannot be found, so neither can its data folder",
                    "Impossible to start game");
        return false;
    }
    const std::string folder = GetResourcePath("data");
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    const std::string message = "The data folder was not found: " + folder;
    ShowMessage(message.c_str(), "Impossible to start game");
    return false;
}
