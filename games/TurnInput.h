// What a game's rules are handed of the turn: the pointer, the button and the keys the games use,
// read from the platform once by the screen.
#pragma once
#include <cstdint>

// The turn's input as a value; a rule that is handed one reads nothing else.
struct TurnInput {
    int16_t pointerX = 0; // in 640 x 480 coordinates
    int16_t pointerY = 0;
    bool button = false; // held, or pressed during the turn
    bool escape = false; // back to the menu
    bool f4 = false;     // the game afresh
    // The arrows; only a screen that plays with them reads them (see ReadTurnInput).
    bool left = false;
    bool up = false;
    bool down = false;
    bool right = false;
};
