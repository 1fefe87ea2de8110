// Writing the manual page from the table of options and keys.
#include "ManPage.h"

#include "app/OptionTable.h"

namespace {
// Text for roff: hyphens as \-, backslashes doubled, no line starting with a control character.
std::string Roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The output is built character by character, so the backslashes added here are not
        // escaped again.
        if (c == '\\') {
            // A bare backslash would start a roff escape; \e prints one.
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // Only the first character is checked, so the text has to be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        // \& has no width but keeps roff from reading the line as a request: ".5" becomes "\&.5".
        out = "\\&" + out;
    }
    return out;
}

// Builds the .TP tag line; the caller must add the help text right after it. Alias -s, name --size
// and value N give: .BR \-s ", " \-\-size " N".
std::string OptionHead(const OptionDoc& option) {
    std::string head = ".TP\n";
    if (option.alias) {
        head += ".BR " + Roff(option.alias) + " \", \" ";
    } else {
        // .BI alternates bold and italic, so it is used only when a value follows the name.
        head += option.value ? ".BI " : ".B ";
    }
    head += Roff(option.name);
    if (option.value) {
        // These macros join their arguments without a space, so the space before the value sits
        // inside the quotes.
        head += " \" " + Roff(option.value) + "\"";
    }
    return head + "\n";
}
} // namespace

// The literals here are already roff, with their escapes written by hand; only strings from
// outside go through Roff, as a second pass would print the escapes.
std::string ManPage() {
    std::string page;
    page += ".TH PIKORO 6 \"\" \"pikoro " + Roff(kPikoroVersion) + "\" \"Games\"\n";
    page += ".SH NAME\npikoro \\- seven mouse\\-driven games for young children\n";
    page += ".SH SYNOPSIS\n.B pikoro\n[\\fIoptions\\fR]\n";
    page += ".SH DESCRIPTION\n"
            "Pikoro is a collection of seven small games for children of 3 to 7, played with the "
            "mouse: tic\\-tac\\-toe against a pig, memory pairs laid out as a jigsaw, a music "
            "dictation sung by animals, a slice carousel puzzle, a sliding\\-tile puzzle, drifting "
            "animal blocks to pair, and animals dragged onto their silhouettes.\n"
            "There are no scores and no game over: a finished puzzle or match is followed by a "
            "new one.\n"
            ".PP\n"
            "A launcher window comes first; then the menu of games fills the screen. "
            "Pointing at a picture and pressing the button starts its game; the open door quits.\n";
    page += ".SH OPTIONS\n";
    for (size_t i = 0; i < kOptionCount; ++i) {
        // The full stop is added here, so help texts in the table should not end with one.
        page += OptionHead(kOptionTable[i]) + Roff(OptionHelp(kOptionTable[i])) + ".\n";
    }
    page += ".SH KEYS\n"
            "The games read only Escape, F4 and the arrow keys; the other keys are for grown\\-ups "
            "and never change a game.\n";
    for (size_t i = 0; i < kKeyDocCount; ++i) {
        page += ".TP\n.B " + Roff(kKeyDocTable[i].keys) + "\n" + Roff(kKeyDocTable[i].help) + ".\n";
    }
    page += ".SH FILES\n"
            ".TP\n.I data/\n"
            "beside the program: its pictures, sounds, help page and launcher window, when it runs "
            "from its build folder.\n"
            ".TP\n.I ../share/pikoro/\n"
            "beside the folder of the program (such as\n.IR /usr/share/pikoro/ ):\n"
            "the same files, when it is installed.\n";
    page += ".SH EXIT STATUS\n"
            "0 when the program ends normally, 2 on a bad command line, an unknown game or an "
            "unreadable script.\n";
    return page;
}
