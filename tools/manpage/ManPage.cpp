// Writing the manual page from the table of options and keys.
#include "ManPage.h"

#include "app/OptionTable.h"

namespace {
// Text for roff: hyphens as \-, backslashes doubled, no line starting with a control character.
std::string Roff(const std::string& text) {
    // One pass over the input, so that the backslashes added for a hyphen are not escaped again:
    // --kiosk becomes \-\-kiosk.
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            // \e is roff's escape for a printed backslash.
            out += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be set as a typographic one, which breaks searching for an option
            // or copying it from the page.
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A leading dot or apostrophe would make roff take the line as a request and drop the text.
    // The zero-width \& in front prevents that: .raw becomes \&.raw.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out = "\\&" + out;
    }
    return out;
}

// Builds the tag of a .TP entry; the caller appends the help text, which becomes the indented
// body. The alias and value may be null, the name may not.
std::string OptionHead(const OptionDoc& option) {
    std::string head = ".TP\n";
    if (option.alias) {
        // .BR alternates bold and roman and joins its arguments without spaces, so the comma and
        // space are quoted as one argument. Alias -x, name --xyz and value N give .BR \-x ", "
        // \-\-xyz " N".
        head += ".BR " + Roff(option.alias) + " \", \" ";
    } else {
        // Without an alias the name is the first argument, so .BI sets it bold and the value after
        // it italic.
        head += option.value ? ".BI " : ".B ";
    }
    head += Roff(option.name);
    if (option.value) {
        // The space sits inside the quotes because the macro would otherwise glue the value to the
        // name.
        head += " \" " + Roff(option.value) + "\"";
    }
    return head + "\n";
}
} // namespace

// The literal text below is already roff, with its hyphens escaped by hand; only strings from
// outside pass through Roff. Passing a whole section through it would print the macros as text.
std::string ManPage() {
    std::string page;
    page += ".TH PIKORO 6 \"\" \"pikoro " + Roff(kPikoroVersion) + "\" \"Games\"\n";
    // Tools such as whatis and apropos read this section, so it must keep the form of name, \- and
    // a short description on one line.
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
            "Pointing at a picture and pressing the button starts its game; the open door quits.\n"
            "Any mouse button works, and a double\\-click counts as one press.\n"
            "With the launcher's game pad box checked, a gamepad or joystick moves the pointer too "
            "(left stick or D\\-pad) and its first button is the mouse button.\n"
            "Behind another window the games wait, their music and sounds with them.\n";
    page += ".SH OPTIONS\n";
    for (size_t i = 0; i < kOptionCount; ++i) {
        // The full stop is added here, so a help text in the table should not bring its own. The
        // same holds for the keys below.
        page += OptionHead(kOptionTable[i]) + Roff(OptionHelp(kOptionTable[i])) + ".\n";
    }
    // This sentence is fixed text, not taken from the key table, so a change to the keys the games
    // read must be made here too.
    page += ".SH KEYS\n"
            "The games read only Escape, F4 and the arrow keys; the other keys are for grown\\-ups "
            "and never change a game.\n";
    for (size_t i = 0; i < kKeyDocCount; ++i) {
        // .B joins its arguments with spaces, so a key entry of several words needs no quotes.
        page += ".TP\n.B " + Roff(kKeyDocTable[i].keys) + "\n" + Roff(kKeyDocTable[i].help) + ".\n";
    }
    // A macro is recognised only at the start of a line, which is why the literals break lines in
    // mid-sentence. In .BR \-\-kiosk , the comma is a second argument, set in roman right after
    // the bold word.
    page += ".SH KIOSK MODE\n"
            "With\n.BR \\-\\-kiosk ,\n"
            "the quit door of the menu does nothing, so that a small child alone at the computer "
            "cannot leave the games by accident; Escape still leads back to the menu.\n"
            "Kiosk mode does not lock the computer: Ctrl+Q and Super+Q still quit, so do Alt+F4 "
            "and the window manager's close button, and the desktop's own keys (switching "
            "windows, for one) still work.\n"
            "An empty file\n.I /etc/xdg/pikoro/kiosk\n"
            "(in any folder of\n.BR XDG_CONFIG_DIRS )\n"
            "makes kiosk mode the default for every account of the computer, without\n"
            ".BR \\-\\-kiosk .\n";
    // File names get .I, or .IR when punctuation must follow without a space. The .RI line quotes
    // its roman parts so that their inner spaces survive as single arguments.
    page += ".SH FILES\n"
            ".TP\n.I data/\n"
            "beside the program: its pictures, sounds, help page, translations and launcher "
            "window, when it runs from its build folder.\n"
            ".TP\n.I ../share/pikoro/\n"
            "beside the folder of the program (such as\n.IR /usr/share/pikoro/ ):\n"
            "the same files, when it is installed.\n"
            ".TP\n.I data/preferencesdlg.raw\n"
            "the launcher's choices (screen, music, game pad), 8 bytes; when the data folder "
            "cannot be written (an installed program), they are kept in\n"
            ".I $XDG_CONFIG_HOME/pikoro/preferencesdlg.raw\n"
            ".RI \"instead (\" ~/.config/pikoro/ \" when XDG_CONFIG_HOME is not set).\"\n"
            ".TP\n.I /etc/xdg/pikoro/preferencesdlg.raw\n"
            "the choices for every account of the computer, set once by its administrator (in "
            "the first folder of\n.B XDG_CONFIG_DIRS\n"
            "that has the file): read when the user has no record of their own, never written.\n"
            ".TP\n.I /etc/xdg/pikoro/kiosk\n"
            "when there, kiosk mode is the default (see KIOSK MODE).\n"
            ".TP\n.I $XDG_RUNTIME_DIR/pikoro.lock\n"
            "the lock held by the running copy, with its process id; starting Pikoro again brings "
            "that copy to the front (without XDG_RUNTIME_DIR, the lock is\n"
            ".I pikoro\\-UID.lock\n"
            "in $TMPDIR or\n.IR /tmp ).\n";
    // These codes are written by hand and describe the game's exit values, not those of the tool
    // that prints this page; keep them in step with the game.
    page += ".SH EXIT STATUS\n"
            ".TP\n.B 0\n"
            "the program ended normally, or another copy was running and was brought to the "
            "front.\n"
            ".TP\n.B 1\n"
            "it could not start: its data folder, a picture it needs, the game window, or the "
            "launcher window or a display for it is missing (it says which).\n"
            ".TP\n.B 2\n"
            "a bad command line, an unknown game or an unreadable script.\n";
    return page;
}
