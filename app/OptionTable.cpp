// The options and keys of the program, documented once for --help and the manual page.
#include "app/OptionTable.h"

#include "app/LaunchGames.h"

// Holds the command-line options and the keys as constant tables, and answers two questions about
// an option: which row an argument names, and what its finished help text is. FindOption hands out
// a pointer into the table, and OptionHelp turns such a row into text, filling in the game names
// at that moment so that the table needs no list of its own. Nothing here changes after start-up,
// so calls need no particular order.
const char* const kPikoroVersion = PIKORO_VERSION;

// "@GAMES@" in a help text stands for the list of game names.
const OptionDoc kOptionTable[] = {
    {OptionId::Help, "--help", "-h", nullptr, "show this help and exit"},
    {OptionId::Version, "--version", nullptr, nullptr, "show the version and exit"},
    {OptionId::NoLauncher, "--no-launcher", nullptr, nullptr,
     "skip the launcher window and play with the stored settings"},
    {OptionId::Window, "--window", nullptr, nullptr,
     "play in a 640 x 480 window instead of full screen"},
    {OptionId::FullScreen, "--fullscreen", nullptr, nullptr,
     "play full screen (the default; the last of --window and --fullscreen counts)"},
    {OptionId::Kiosk, "--kiosk", nullptr, nullptr,
     "for a small child alone at the computer: the quit door in the menu does nothing; a "
     "grown-up quits with Ctrl+Q (or Super+Q); an empty file /etc/xdg/pikoro/kiosk makes it the "
     "default"},
    {OptionId::Switch, "--switch", nullptr, nullptr,
     "play with one switch: a highlight steps through what can be chosen on the screen, and "
     "Space, Enter or a game-pad button chooses it (as the launcher's switch box does)"},
    {OptionId::TwoSwitches, "--two-switches", nullptr, nullptr,
     "play with two switches: Space steps the highlight, Enter (or a game-pad button) chooses"},
    {OptionId::SwitchStep, "--scan-step", nullptr, "SECONDS",
     "with one switch, the highlight steps every SECONDS, from 0.75 to 4 (1.5 unless set)"},
    {OptionId::Launch, "--launch", nullptr, "GAME",
     "start straight in GAME (@GAMES@; any case) after the launcher; Escape then leads to the "
     "menu as usual"},
    {OptionId::Deterministic, "--deterministic", nullptr, nullptr,
     "count frames instead of reading the clock, so every run is the same (for tests)"},
    {OptionId::Script, "--script", nullptr, "FILE",
     "replay mouse and keyboard input from FILE (for tests)"},
    {OptionId::AudioOut, "--audio-out", nullptr, "FILE",
     "also write the sound to FILE, a 44100 Hz stereo WAV file (for tests)"},
};
// Taken from the array itself, so a new row is counted without a second edit.
const size_t kOptionCount = sizeof kOptionTable / sizeof kOptionTable[0];

const KeyDoc kKeyDocTable[] = {
    {"Escape", "leave the game for the menu"},
    {"F4", "start the current game afresh"},
    {"arrow keys", "move the rows in the slice puzzle"},
    {"Space, Enter", "with --switch: choose what the highlight shows; with --two-switches, Space "
                     "steps the highlight and Enter chooses"},
    {"F11, Alt+Enter", "switch between full screen and a 640 x 480 window, the game going on"},
    {"Ctrl+M", "mute all sound, music and effects, or bring it back; kept until the program ends"},
    {"Ctrl+Q, Super+Q", "quit (so does closing the window)"},
};
const size_t kKeyDocCount = sizeof kKeyDocTable / sizeof kKeyDocTable[0];

// Compares the whole argument, case included: "-h" and "--help" give the same row, while "--Help"
// or "--launch=x" gives null. The row belongs to the table and must not be freed.
const OptionDoc* FindOption(const std::string& arg) {
    for (const OptionDoc& option : kOptionTable) {
        // The alias is null for options without a short form, and comparing a std::string with a
        // null pointer is undefined, so it is tested first.
        if (arg == option.name || (option.alias && arg == option.alias)) {
            return &option;
        }
    }
    return nullptr;
}

// Works on a copy, leaving the table's text as it is. Only the first marker is replaced, so a help
// text can hold one at most.
std::string OptionHelp(const OptionDoc& option) {
    std::string help = option.help;
    const std::string marker = "@GAMES@";
    const size_t at = help.find(marker);
    // Texts without the marker come back unchanged; replacing at npos would throw
    // std::out_of_range.
    if (at != std::string::npos) {
        help.replace(at, marker.size(), LaunchGameNames());
    }
    return help;
}
