// The menu of games: a turning star field and eight pictures that pulse when hovered.
#pragma once
#include <vector>

struct ScanChoice;

// Loads the menu, starts its music when music is on and installs its per-frame function.
void Menu_Init();

// Sets the menu's screen up: surfaces, music and per-frame function.
void Menu_InitGameChoice();

// One frame of the menu: draws it and starts the game whose picture is pressed.
void Menu_GoGameChoice();

// Releases the menu's surfaces and music.
void Menu_Free();

// The seven pictures in picture order, then the door (not in kiosk mode, where it does nothing).
void Menu_Choices(std::vector<ScanChoice>& choices);
