// The game window and the menu's entry behind GoToMenu.
#include "app/Shell.h"

#include "app/Menu.h"

GameWindow* gameWindow = nullptr;

void InstallMenuEntry() { SetMenuEntry(Menu_Init); }
