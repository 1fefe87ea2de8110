// Scripted input: a file of timed lines ("at 10 button down") that stands in for the real mouse
// and keyboard, plus the frames to capture and the turn to quit at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line of a script.
struct ScriptEvent {
    enum Kind { MOUSE, BUTTON, KEY, CAPTURE, QUIT };
    uint32_t turn = 0;
    Kind kind = MOUSE;
    int x = 0, y = 0;  // MOUSE
    int key = 0;       // KEY: key index 0..92
    bool down = false; // BUTTON, KEY
    std::string path;  // CAPTURE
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

// The input state the script has set by some turn.
struct ScriptState {
    int16_t mouseX = 0, mouseY = 0;
    bool button = false;
    bool keys[93] = {};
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
    ScriptState state;
    bool hasQuit = false;
    uint32_t quitTurn = 0; // the first quit's turn, when there is one
};
