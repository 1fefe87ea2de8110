// The first screen after start-up: the menu, or the game the command line asked for.
#pragma once
#include <string>

// True when the game behind this menu picture is in the program; else false, with a plain
// sentence saying so in why.
bool CanLaunch(int picture, std::string* why);

// Sets up the menu (picture -1) or starts the game behind the picture, before the first turn;
// a game that cannot start leaves the child in the menu with its picture shaking.
void EnterFirstScreen(int picture);
