// The first screen after start-up: the menu, or the game the command line asked for.
#pragma once

// Sets up the menu (picture -1) or starts the game behind the picture, before the first turn;
// a game that cannot start leaves the child in the menu with its picture shaking.
void EnterFirstScreen(int picture);
