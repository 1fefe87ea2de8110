// The one table of the command-line options and of the keys, from which --help and the manual
// page are both written.
#pragma once
#include <cstddef>
#include <string>

// What an option does, for the parser.
enum class OptionId {
    Help,
    Version,
    NoLauncher,
    Window,
    FullScreen,
    Kiosk,
    Switch,
    TwoSwitches,
    SwitchStep,
    Launch,
    Deterministic,
    Script,
    AudioOut
};

// One option: its name, a short alias or null, the name of its value or null, what it does.
struct OptionDoc {
    OptionId id;
    const char* name;
    const char* alias;
    const char* value;
    const char* help;
};

// Every option, in the order they are documented.
extern const OptionDoc kOptionTable[];
extern const size_t kOptionCount;

// One key or key combination and what it does.
struct KeyDoc {
    const char* keys;
    const char* help;
};

// Every key the program answers, in the order they are documented.
extern const KeyDoc kKeyDocTable[];
extern const size_t kKeyDocCount;

// The option named (or aliased) arg, or null.
const OptionDoc* FindOption(const std::string& arg);

// An option's help, with the list of games where it names them.
std::string OptionHelp(const OptionDoc& option);

// The program's version.
extern const char* const kPikoroVersion;
