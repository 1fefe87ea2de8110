// Start-up checks: the data folder beside the program.
#include "app/StartChecks.h"

#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

#include <filesystem>
#include <string>

// Finds the program's own folder first, then tests for the data folder under it, with a separate
// message for each failure. The error_code form of is_directory answers false instead of throwing,
// so a path that cannot be examined also ends in the message.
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
    const std::string message =
        std::string(Translate("The data folder was not found:")) + " " + folder;
    ShowMessage(message.c_str(), Translate("Impossible to start game"));
    return false;
}
