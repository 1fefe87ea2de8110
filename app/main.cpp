// The program's entry: start-up, the frame loop and shutdown.
#include "app/FirstScreen.h"
#include "app/Kiosk.h"
#include "app/Language.h"
#include "app/Launcher.h"
#include "app/Menu.h"
#include "app/MouseCursor.h"
#include "app/OptionTable.h"
#include "app/Options.h"
#include "app/Preferences.h"
#include "app/Shell.h"
#include "app/StartChecks.h"
#include "app/SwitchHighlight.h"
#include "games/BlocGame.h"
#include "games/Matching.h"
#include "games/Memory.h"
#include "games/Musical.h"
#include "games/SliceGame.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/input/GamepadPlay.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/LargeAllocations.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/Translation.h"
#include "platform/video/GLState.h"
#include "platform/video/GameWindow.h"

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
        DisplaySwitchHighlight();
        DisplayMouse();
        gameWindow->PresentFrame(true);
        if (first) {
            KeepFreedHeapForTheNextFrame();
            first = false;
        }
    } while (!IsQuitRequested());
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
    SetKioskMode(options.kiosk);
    ChooseTheLanguage(!options.scriptPath.empty() || options.deterministic);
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
        std::fprintf(stderr, "%s\n", Translate("Pikoro is already running"));
        return 0;
    }
    if (!DataFolderFound()) {
        return 1;
    }

    // A scripted or deterministic run never opens the launcher and never reads the stored
    // preferences: it plays the same on every machine.
    const bool testRun = script != nullptr || options.deterministic;
    if (!testRun && IsKioskTheSystemDefault()) {
        SetKioskMode(true);
    }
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
    // The launcher's switch box, unless the command line says otherwise.
    SetSwitchMode(options.switchGiven ? options.switchMode : switchPlaySetting.mode);
    SetScanStepTurns(options.switchStepTurns != 0 ? options.switchStepTurns
                                                  : switchPlaySetting.stepTurns);
    const bool windowed =
        options.displayGiven ? options.windowed : dlgPreferences.popupChoice == kPopupInAWindow;
    if (!VoiceLayer_Open(options.audioOutPath.empty() ? nullptr : options.audioOutPath.c_str())) {
        std::fprintf(stderr, "pikoro: %s %s\n", Translate("cannot write the sound to"),
                     options.audioOutPath.c_str());
        return 2;
    }

    gameWindow = new GameWindow();
    const bool created = gameWindow->CreateGameWindow(640, 480, 16, windowed, "Pikoro");
    gameWindow->SetTextureRectangleUse(false);
    if (!created) {
        ShowMessage(Translate("CreateGameWindow problem"), Translate("Impossible to start game"));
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
