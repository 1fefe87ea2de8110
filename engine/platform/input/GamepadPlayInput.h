// What the input record takes of gamepad play: the cursor's position where the pad has moved it,
// the pad's two buttons, the D-pad as arrow keys, and the pads' state taken once per turn.
#pragma once
#include <cstdint>

// The cursor in 640 x 480 coordinates: where the pads moved it, or where the mouse (at mouseX,
// mouseY) is when the mouse moved since.
void GamepadPlay_CursorAt(int mouseX, int mouseY, int16_t* x, int16_t* y);

// True while gamepad play is on and a pad's first button is held.
bool GamepadPlay_ButtonHeld();

// True while gamepad play is on and a pad's second button is held.
bool GamepadPlay_SecondButtonHeld();

// The D-pad's arrows held while gamepad play is on, in the order left, up, down, right.
void GamepadPlay_HeldArrows(bool arrows[4]);

// Takes the pads' state for the next turn (opening pads plugged in, letting go of pads pulled
// out) and moves the cursor from the mouse's position; the D-pad moves it only when the screen
// did not read the arrows this turn. Called once at the end of every turn.
void GamepadPlay_EndOfTurn(int mouseX, int mouseY, bool arrowsRead);
