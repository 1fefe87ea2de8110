// Scripted input: a file of timed lines ("at 10 button down") that stands in for the real mouse
// and keyboard, plus the frames to capture and the turn to quit at.
#pragma once
#include "platform/input/KeyIndex.h"

#include <cstdint>
#include <string>
#include <vector>

// One line of a script.
struct ScriptEvent {
    enum Kind { MOUSE, BUTTON, KEY, CAPTURE, QUIT };
    uint32_t turn = 0;
    Kind kind = MOUSE;
    int x = 0, y = 0;     // MOUSE
    bool outside = false; // MOUSE: "mouse out", the pointer left the window
    int key = 0;          // KEY: key index 0..92
    int mouseButton = 1;  // BUTTON: 1 left, 2 middle, 3 right
    int clicks = 1;       // BUTTON down: 2 for "down double", the second press of a double-click
    bool down = false;    // BUTTON, KEY
    std::string path;     // CAPTURE
    int line = 0;
};

// A parsed script: events in turn order (lines of the same turn keep their file order).
struct Script {
    std::vector<ScriptEvent> events;
};

// Parses script text; on a malformed line returns false with "line N: what is wrong" in error.
bool ParseScript(const std::string& text, Script* script, std::string* error);

// Key index for a key name (escape, f4, left, up, down, right, command, q), or -1.
int ScriptKeyIndex(const std::string& name);

// The input state the script has set by some turn, with the presses made during that turn (a
// press and a release in the same turn leave only the press).
struct ScriptState {
    int16_t mouseX = 0, mouseY = 0;
    bool pointerInWindow = true; // false after "mouse out", until the next "mouse X Y"
    uint32_t buttons = 0;        // held buttons, one bit per button (bit 0 the left one)
    uint32_t pressedButtons = 0; // buttons pressed during this turn
    int pressClicks = 0;         // the click count of this turn's last press (2 for a double)
    bool keys[kKeyCount] = {};
    bool pressedKeys[kKeyCount] = {};
};

// Plays a script turn by turn.
class ScriptPlayer {
  public:
    // Starts playing the script from turn 0.
    explicit ScriptPlayer(Script script);
    // Applies every input line up to and including the turn; returns the state.
    const ScriptState& StateAt(uint32_t turn);
    // Capture paths of this turn.
    std::vector<std::string> CapturesAt(uint32_t turn) const;
    // True when the script asks to quit at or before this turn.
    bool QuitBy(uint32_t turn) const;

  private:
    Script script;
    size_t next = 0;
    uint32_t stateTurn = 0;
    ScriptState state;
    bool hasQuit = false;
    uint32_t quitTurn = 0; // the first quit's turn, when there is one
};
