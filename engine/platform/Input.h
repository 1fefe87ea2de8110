// Polled input: the key table, key and mouse state, and the event pump.
#pragma once
#include <cstdint>

// Key indices the program and its scripts read, and the number of keys in the table.
enum KeyIndex {
    kKeyLeft = 0,
    kKeyUp = 1,
    kKeyDown = 2,
    kKeyRight = 3,
    kKeySpace = 4,
    kKeyReturn = 7,
    kKeyRightControl = 8,
    kKeyLeftControl = 9,
    kKeyF4 = 13,
    kKeyF11 = 20,
    kKeyTab = 23,
    kKeyEscape = 24,
    kKeyM = 37,
    kKeyQ = 41,
    kKeyCommand = 77,
    kKeyLeftOption = 78,
    kKeyRightOption = 79,
    kKeyCount = 93
};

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

// Recognises the ways to quit, then takes at most one pending event from the queue.
void PumpEvents();
