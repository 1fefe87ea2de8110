// The swallowed press after a change of screen, and the rest of its double-click.
#include "platform/input/PressSwallow.h"

namespace {
// After a change of screen the button reads as up until it has been seen up once.
bool swallowHeldPress = false;
// Set when a press chose the screen: the presses that make a double-click (or more) of it are
// swallowed too, until a single click.
bool swallowRestOfClicks = false;
} // namespace

void PressSwallow_ChangeOfScreen(bool buttonInUse) {
    swallowRestOfClicks = buttonInUse;
    swallowHeldPress = true;
}

bool PressSwallow_TakesPress(int clicks) {
    if (clicks < 2) {
        swallowRestOfClicks = false;
        return false;
    }
    if (swallowRestOfClicks) {
        swallowHeldPress = true;
        return true;
    }
    return false;
}

bool PressSwallow_ButtonReadsDown(bool held, bool pressed) {
    if (swallowHeldPress && (!held || pressed)) {
        swallowHeldPress = false;
    }
    return !swallowHeldPress && (held || pressed);
}

void PressSwallow_EndOfTurn(bool held) {
    if (!held) {
        swallowHeldPress = false;
    }
}

void PressSwallow_Reset() {
    swallowHeldPress = false;
    swallowRestOfClicks = false;
}
