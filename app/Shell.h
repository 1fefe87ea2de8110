// The shell's part of the screen contract: the one game window, beside the contract the games
// share (gameIdleFunc, GoToMenu, the music slot and the music switch).
#pragma once
#include "games/Screen.h"

class GameWindow;

// The program's one game window.
extern GameWindow* gameWindow;

// Makes GoToMenu set the menu up; called once at start-up, before the first screen.
void InstallMenuEntry();

// Runs the active screen's per-frame function; when it changed the screen, the press that did so
// is not carried over into the new one.
void RunActiveScreen();
