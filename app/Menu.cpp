// Placeholder menu until the real one lands: installs nothing, so the frame stays cleared.
#include "app/Menu.h"

#include "app/Shell.h"

void Menu_Init() {
    Menu_InitGameChoice();
}

void Menu_InitGameChoice() {
    gameIdleFunc = nullptr;
}

void Menu_GoGameChoice() {}

void Menu_Free() {}
