// What the input layer asks of gamepad play: the cursor's position where the pad has moved it,
// the pad's button, the D-pad as arrow keys, and the pads' state taken once per turn.
#pragma once
#include <cstdint>

// The cursor's x in 640 x 480 coordinates: where the pads moved it, or where the mouse moved
// last when the mouse moved since.
int16_t GamepadPlay_CursorX();

// The cursor's y, as GamepadPlay_CursorX.
int16_t GamepadPlay_CursorY();

// True while gamepad play is on and a pad's first button is held.
bool GamepadPlay_ButtonHeld();

// True while gamepad play is on and the D-pad holds the arrow with this key index; remembers that
// the screen reads the arrows.
bool GamepadPlay_KeyDown(int keyIndex);

// Takes the pads' state for the next turn (opening pads plugged in, letting go of pads pulled
// out) and moves the cursor; called once at the end of every turn.
void GamepadPlay_EndOfTurn();
