// The command line: options for people (--window, --fullscreen, --kiosk, --switch,
// --two-switches, --scan-step, --launch, --no-launcher) and for tests (--deterministic, --script,
// --audio-out).
#pragma once
#include "platform/input/SwitchScan.h"

#include <string>

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool noLauncher = false;
    bool windowed = false;
    // --window or --fullscreen was given: it wins over the launcher's display choice.
    bool displayGiven = false;
    bool kiosk = false;
    // --switch or --two-switches: wins over the launcher's switch box.
    bool switchGiven = false;
    SwitchMode switchMode = SwitchMode::kOff;
    // --scan-step in turns, 0 when not given.
    int switchStepTurns = 0;
    // The menu picture of the game to start in, or -1 for the menu.
    int launchPicture = -1;
    bool deterministic = false;
    std::string scriptPath;
    std::string audioOutPath;
};

// Parses argv; on a bad command line returns false with the reason in error.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// The usage text printed by --help and after a bad command line.
const char* UsageText();
