// The one place where a game screen reads the platform's input: once a turn, into the value its
// rules are handed.
#pragma once
#include "games/TurnInput.h"

// The turn's input read from the platform: the pointer, the button, Escape and F4, and the arrows
// only when asked for, since a gamepad's D-pad moves the cursor unless the screen reads them.
TurnInput ReadTurnInput(bool withArrows = false);
