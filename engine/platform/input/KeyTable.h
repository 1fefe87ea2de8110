// The 93 keys the engine knows, by index, with their classic key codes and the physical keys that
// stand for them here.
#pragma once
#include "platform/input/KeyIndex.h"

#include <SDL.h>
#include <cstdint>

// One key of the table.
struct KeyTableEntry {
    int32_t index;
    int16_t keyCode;
    int16_t unused;
    SDL_Scancode scancode;
};

// The table, indexed by key index 0..92.
extern const KeyTableEntry keyTable[kKeyCount];
