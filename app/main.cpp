// The program's entry: start-up, the frame loop and shutdown.
#include "app/FirstScreen.h"
#include "app/Kiosk.h"
#include "app/Launcher.h"
#include "app/Menu.h"
#include "app/MouseCursor.h"
#include "app/OptionTable.h"
#include "app/Options.h"
#include "app/Preferences.h"
#include "app/Shell.h"
#include "app/StartChecks.h"
#include "games/BlocGame.h"
#include "games/Matching.h"
#include "games/Memory.h"
#include "games/Musical.h"
#include "games/SliceGame.h"
#include "graphics/Surface.h"
#include "platform/GLState.h"
#include "platform/GameWindow.h"
#include "platform/GamepadPlay.h"
#include "platform/InputSource.h"
#include "platform/LargeAllocations.h"
#include "platform/Message.h"
#include "platform/Paths.h"
#include "platform/RunMode.h"
#include "platform/Script.h"
#include "platform/SingleInstance.h"
#include "platform/VoiceLayer.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {
// Reads and parses the script; on failure prints why and returns null.
std::unique_ptr<ScriptPlayer> LoadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "pikoro: cannot read the script %s\n", path.c_str());
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Script script;
    std::string error;
    if (!ParseScript(text.str(), &script, &error)) {
        std::fprintf(stderr, "pikoro: %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    return std::make_unique<ScriptPlayer>(std::move(script));
}

// One turn of the main loop: the active screen, the cursor on top, the frame presented.
void RunMainLoop() {
    BeginMainLoop();
    bool first = true;
    do {
        RunActiveScreen();
        ResetView();
        DisplayMouse();
        gameWindow->PresentFrame(true);
        if (first) {
            KeepFreedHeapForTheNextFrame();
            first = false;
        }
    } while (!gameWindow->IsQuitRequested());
}
} // namespace

int main(int argc, char** argv) {
    RememberCommandName(argc > 0 ? argv[0] : nullptr);
    const int boxStatus = RunMessageBoxProcess(argc, argv);
    if (boxStatus >= 0) {
        return boxStatus;
    }
    ReturnLargeBlocksToTheSystem();
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "pikoro: %s\n\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("pikoro %s\n", kPikoroVersion);
        return 0;
    }
    std::string notThere;
    if (!CanLaunch(options.launchPicture, &notThere)) {
        std::fprintf(stderr, "pikoro: %s\n", notThere.c_str());
        return 2;
    }
    SetKioskMode(options.kiosk);
    std::unique_ptr<ScriptPlayer> script;
    if (!options.scriptPath.empty()) {
        script = LoadScript(options.scriptPath);
        if (!script) {
            return 2;
        }
        Input_UseScript(script.get());
    }
    SetDeterministic(options.deterministic);
    // Nobody is there to dismiss a message box in a test run.
    SetMessagesToStandardError(script != nullptr || options.deterministic);
    // Test runs may run side by side; anyone else gets the copy already running.
    if (script == nullptr && !options.deterministic && !ClaimSingleInstance()) {
        std::fputs("Pikoro is already running\n", stderr);
        return 0;
    }
    if (!DataFolderFound()) {
        return 1;
    }

    // A scripted or deterministic run never opens the launcher and never reads the stored
    // preferences: it plays the same on every machine.
    const bool testRun = script != nullptr || options.deterministic;
    if (options.noLauncher || testRun) {
        FindResourceBase();
        if (!testRun) {
            readDlgPreferences();
        }
        ApplyDlgPreferences();
    } else if (!ShowWelcomeDialog()) {
        return launcherWindowMissing ? 1 : 0;
    }
    // The launcher's game-pad box: a pad moves the drawn cursor and its first button clicks.
    SetGamepadPlay(isGamePad);
    const bool windowed =
        options.displayGiven ? options.windowed : dlgPreferences.popupChoice == kPopupInAWindow;
    if (!VoiceLayer_Open(options.audioOutPath.empty() ? nullptr : options.audioOutPath.c_str())) {
        std::fprintf(stderr, "pikoro: cannot write the sound to %s\n",
                     options.audioOutPath.c_str());
        return 2;
    }

    gameWindow = new GameWindow();
    const bool created = gameWindow->CreateGameWindow(640, 480, 16, windowed, "Pikoro");
    gameWindow->SetTextureRectangleUse(false);
    if (!created) {
        ShowMessage("CreateGameWindow problem", "Impossible to start game");
        VoiceLayer_Close();
        return 1;
    }
    SetTextureFiltering(true);
    SetView(0, 0, 0, 1, true);
    gameWindow->PresentFrame(true);
    SetClearColor(0, 0, 0, 1);
    SetView(0, 0, 0, 1, true);
    gameWindow->HideSystemCursor();
    if (!InitMouseCursor()) {
        VoiceLayer_Close();
        return 1;
    }
    ResetView();
    InstallMenuEntry();
    EnterFirstScreen(options.launchPicture);

    RunMainLoop();

    // The games that share the music slot release it, whether or not they were played.
    BlocGame_Free();
    Memory_Free();
    SliceGame_FreeGame();
    Musical_Free();
    Matching_Free();
    gameWindow->ShowSystemCursor();
    FreeMouseCursor();
    VoiceLayer_Close();
    return 0;
}
