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

// True while the key with this index (0..92) is held down.
bool IsKeyDown(int keyIndex);

// Pointer x in 640 x 480 coordinates.
int16_t GetMouseX();

// Pointer y in 640 x 480 coordinates.
int16_t GetMouseY();

// True while the mouse button is held down.
bool IsMouseButtonDown();

// Recognises the ways to quit, then takes at most one pending event from the queue.
void PumpEvents();
