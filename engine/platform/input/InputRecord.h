// The input record: everything the polls of one turn answer, filled once at the top of the turn
// from the run's one source (SDL's devices with the presses latched from its events and the
// gamepad merged in, or the script), so that no poll ever chooses where input comes from.
#pragma once
#include "platform/input/KeyIndex.h"

#include <cstdint>

// One turn's input.
struct InputRecord {
    bool keys[kKeyCount] = {};        // held
    bool pressedKeys[kKeyCount] = {}; // pressed since the previous turn ended
    uint32_t buttons = 0;             // mouse buttons held, one bit per button (bit 0 the left)
    uint32_t pressedButtons = 0;      // pressed since the previous turn ended, not swallowed
    int pressClicks = 0;              // the click count of the last press (2 for a double-click)
    int mouseX = 0, mouseY = 0;       // the mouse's (or the script's) own position in the frame
    int16_t x = 0, y = 0;             // the pointer: the pad's cursor while gamepad play is on
    bool pointerInWindow = true;
    bool padPlay = false;         // gamepad play is on
    bool padButton = false;       // a pad's first button is held
    bool padSecondButton = false; // a pad's second button is held (only ever a switch)
    bool padArrows[4] = {};       // the D-pad's arrows held, by key index (left, up, down, right)
};

// The record of the turn now running; filled first when the turn or the source changed since.
const InputRecord& CurrentInputRecord();

// Fills the record from the source: the script's state at the turn now running (once per turn),
// or SDL's keyboard, mouse and pointer as they are now, keeping the presses latched so far.
void FillInputRecord();

// Drops the button presses of this turn: they belong to the screen just left.
void InputRecord_DropPressedButtons();

// The end of a turn: SDL's latched presses start again for the next turn (a script's presses are
// the turn's own and stay until the next).
void InputRecord_EndOfTurn();

// Takes the presses of the keys for grown-ups the real keyboard made since the last call.
void InputRecord_TakeGrownUpPresses(int* switchPresses, int* mutePresses);

// True when the window is frontmost (or there is none).
bool InputRecord_WindowFrontmost();
