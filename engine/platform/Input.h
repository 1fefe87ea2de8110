// Polled input: the key table, key and mouse state, and the event pump.
#pragma once
#include <cstdint>

// Key indices the program reads.
enum KeyIndex {
    KEY_LEFT = 0,
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_RIGHT = 3,
    KEY_F4 = 13,
    KEY_ESCAPE = 24,
    KEY_Q = 41,
    KEY_COMMAND = 77,
    KEY_COUNT = 93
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
