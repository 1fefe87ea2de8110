// Command-line parsing and the usage text, both from the one table of options.
#include "app/Options.h"

#include "app/LaunchGames.h"
#include "app/OptionTable.h"

#include <sstream>

namespace {
// Turns the command line into an Options record and builds the usage text, both from kOptionTable.
// ParseOptions walks argv once from left to right, looks each argument up with FindOption and
// stores the outcome by OptionId, leaving the caller to act on it. UsageText gets its text from
// MakeUsage, which sets the options and then the keys in two columns through AppendEntry and
// AppendWrapped.
constexpr size_t kHelpColumn = 22;
constexpr size_t kLineWidth = 79;

// Appends text wrapped at kLineWidth, every line after the first indented to kHelpColumn.
void AppendWrapped(std::string* out, const std::string& text, size_t column) {
    // Splitting on white space drops the text's own line breaks and repeated spaces, so the widths
    // here alone decide where lines end.
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Past kHelpColumn the line already holds a word; a first word is placed even when too
        // long, so no blank line appears. The 1 is the joining space: at column 70 an 8-letter
        // word ends at 79 and stays, a 9-letter one moves down.
        if (column > kHelpColumn && column + 1 + word.size() > kLineWidth) {
            *out += "\n" + std::string(kHelpColumn, ' ');
            column = kHelpColumn;
        } else if (column > kHelpColumn) {
            *out += ' ';
            ++column;
        }
        *out += word;
        column += word.size();
    }
    *out += '\n';
}

// "  name" padded to the help column (or on a line of its own when longer), then the help.
void AppendEntry(std::string* out, const std::string& name, const std::string& help) {
    std::string head = "  " + name;
    // The 1 keeps a space before the help: a 19-character name makes a head of 21 and fits, a
    // 20-character one pushes its help to the next line.
    if (head.size() + 1 > kHelpColumn) {
        head += "\n" + std::string(kHelpColumn, ' ');
    } else {
        head += std::string(kHelpColumn - head.size(), ' ');
    }
    *out += head;
    AppendWrapped(out, help, kHelpColumn);
}

// The turns (60 a second) in a step of the highlight written as seconds ("1.5", "0.75", "2"),
// or 0 when the text is no such number or lies outside the setting's bounds.
int StepTurnsOf(const std::string& seconds) {
    constexpr int kTurnsPerSecond = 60;
    long thousandths = 0;
    // Stays -1 until the point is seen, then counts the digits after it; a second point or a
    // fourth decimal falls through to the refusal.
    int decimals = -1;
    for (const char c : seconds) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 3 && thousandths < 100000) {
            thousandths = thousandths * 10 + (c - '0');
            decimals = decimals < 0 ? -1 : decimals + 1;
        } else {
            return 0;
        }
    }
    if (seconds.empty() || seconds == ".") {
        return 0;
    }
    // Brings the digits to thousandths: "1.5" holds 15 with one decimal, so two more tens give
    // 1500. Adding 500 below rounds to the nearest turn: 90500 / 1000 is 90.
    for (int d = decimals < 0 ? 0 : decimals; d < 3; ++d) {
        thousandths *= 10;
    }
    const long turns = (thousandths * kTurnsPerSecond + 500) / 1000;
    return turns >= kScanStepTurnsMin && turns <= kScanStepTurnsMax ? static_cast<int>(turns) : 0;
}

std::string MakeUsage() {
    std::string text = "Usage: pikoro [options]\n"
                       "Seven games for young children, played with the mouse.\n\nOptions:\n";
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionDoc& option = kOptionTable[i];
        std::string name = option.alias ? std::string(option.alias) + ", " : "";
        name += option.name;
        if (option.value) {
            name += std::string(" ") + option.value;
        }
        AppendEntry(&text, name, OptionHelp(option));
    }
    text += "\nKeys:\n";
    for (size_t i = 0; i < kKeyDocCount; ++i) {
        AppendEntry(&text, kKeyDocTable[i].keys, kKeyDocTable[i].help);
    }
    return text;
}
} // namespace

const char* UsageText() {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and is not the caller's to free.
    static const std::string text = MakeUsage();
    return text.c_str();
}

// Fields set before a bad argument stay set, so options counts only when the answer is true.
// Parsing goes on after Help, so a later mistake still fails the whole line.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const OptionDoc* option = FindOption(arg);
        if (option == nullptr) {
            *error = "unknown option '" + arg + "'";
            return false;
        }
        // The cases below read argv[++i] relying on this check, so an option that takes a value
        // needs a value name in its table row. The next argument is taken as it stands, even when
        // it looks like an option.
        if (option->value && i + 1 >= argc) {
            *error = arg + (option->id == OptionId::Launch ? " needs a game: " + LaunchGameNames()
                            : option->id == OptionId::SwitchStep ? " needs a number of seconds"
                                                                 : " needs a file name");
            return false;
        }
        switch (option->id) {
        case OptionId::Help:
            options->help = true;
            break;
        case OptionId::Version:
            options->version = true;
            break;
        case OptionId::NoLauncher:
            options->noLauncher = true;
            break;
        case OptionId::Window:
            options->windowed = true;
            options->displayGiven = true;
            break;
        case OptionId::FullScreen:
            options->windowed = false;
            options->displayGiven = true;
            break;
        case OptionId::Kiosk:
            options->kiosk = true;
            break;
        case OptionId::Switch:
            options->switchGiven = true;
            options->switchMode = SwitchMode::kOneSwitch;
            break;
        case OptionId::TwoSwitches:
            options->switchGiven = true;
            options->switchMode = SwitchMode::kTwoSwitches;
            break;
        case OptionId::SwitchStep: {
            const std::string seconds = argv[++i];
            options->switchStepTurns = StepTurnsOf(seconds);
            if (options->switchStepTurns == 0) {
                *error = "--scan-step takes seconds from 0.75 to 4, not '" + seconds + "'";
                return false;
            }
            break;
        }
        case OptionId::Launch: {
            const std::string name = argv[++i];
            const LaunchGame* game = FindLaunchGame(name);
            if (game == nullptr) {
                *error = "unknown game '" + name + "'; the games are: " + LaunchGameNames();
                return false;
            }
            options->launchPicture = game->picture;
            break;
        }
        case OptionId::Deterministic:
            options->deterministic = true;
            break;
        case OptionId::Script:
            options->scriptPath = argv[++i];
            break;
        case OptionId::AudioOut:
            options->audioOutPath = argv[++i];
            break;
        }
    }
    return true;
}
