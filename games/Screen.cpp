// The screen contract's globals and the way back to the menu.
#include "games/Screen.h"

#include "platform/input/Input.h"

void (*gameIdleFunc)() = nullptr;
Sound* snd_Music = nullptr;
bool bMUSIC = false;

namespace {
void (*installedMenuEntry)() = nullptr;
} // namespace

void SetMenuEntry(void (*menuEntry)()) { installedMenuEntry = menuEntry; }

void GoToMenu() {
    Input_SwallowHeldPress();
    if (installedMenuEntry) {
        installedMenuEntry();
    }
}
