// The screen contract's globals and the way back to the menu.
#include "app/Shell.h"

#include "app/Menu.h"

void (*gameIdleFunc)() = nullptr;
GameWindow* gameWindow = nullptr;
Sound* snd_Music = nullptr;
bool bMUSIC = false;

void GoToMenu() { Menu_Init(); }
