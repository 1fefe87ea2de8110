// The command line: options for people (--window, --fullscreen, --kiosk, --launch,
// --no-launcher) and for tests (--deterministic, --script, --audio-out).
#pragma once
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
