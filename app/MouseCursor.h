// The drawn mouse cursor, with its fade when the pointer stays still.
#pragma once

// Loads the cursor picture; false when it cannot be loaded.
bool InitMouseCursor();

// Releases the cursor picture.
void FreeMouseCursor();

// Draws the cursor with its hot spot on the pointer, faded out after a long stillness.
void DisplayMouse();
