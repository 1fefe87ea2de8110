// The names --launch accepts, each with the menu picture of its game.
#pragma once
#include <string>

// One game that can be started from the command line.
struct LaunchGame {
    const char* name;  // what --launch takes, in lower case
    const char* title; // how the game is called in messages
    int picture;       // its picture in the menu
};

// Every game, in the order the help lists them.
extern const LaunchGame kLaunchGames[];
extern const int kLaunchGameCount;

// The game of this name (case-insensitive), or null.
const LaunchGame* FindLaunchGame(const std::string& name);

// The names, separated by ", ".
std::string LaunchGameNames();
