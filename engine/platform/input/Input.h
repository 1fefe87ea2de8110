// Polled input: the key and mouse state of the turn, as its input record holds them.
#pragma once
#include "platform/input/KeyIndex.h"

#include <cstdint>

// True while the key with this index (0..92) is held down, or when it was pressed since the
// previous turn ended.
bool IsKeyDown(int keyIndex);

// Pointer x in 640 x 480 coordinates.
int16_t GetMouseX();

// Pointer y in 640 x 480 coordinates.
int16_t GetMouseY();

// True while any mouse button is held down, or when one was pressed since the previous turn ended;
// false for a press held over from the previous screen.
bool IsMouseButtonDown();

// Called on every change of screen: the button reads as up until it has been seen up once, so the
// press that chose a screen is not a move in it; nor are the other presses of its double-click.
void Input_SwallowHeldPress();

// True while the pointer is over the game window.
bool IsPointerInWindow();
