// Script lines that enter a game from the menu the way a child does: the pointer onto the game's
// picture, a press and its release, read from the menu's own rectangles.
#pragma once
#include <string>

namespace replay {

// The games of the menu, numbered as its pictures are.
enum class Game {
    SliceGame = 0,
    Musical = 1,
    Memory = 2,
    BlocGame = 3,
    Taquin = 5,
    Morpion = 6,
    Matching = 7
};

// How a script enters a game.
struct Entry {
    int x = 0, y = 0;    // where the pointer presses
    std::string pointer; // the line moving the pointer there
    std::string press;   // the press and its release a turn later
    int startTurn = 0;   // the turn of the press: the game starts in it and shows from the next
    // Every line of the entry.
    std::string Lines() const { return pointer + press; }
};

// The pointer onto the middle of the game's picture (halves rounded left and down) at
// pointTurn, pressed at pressTurn and released the turn after.
Entry EnterGame(Game game, int pointTurn = 0, int pressTurn = 3);

// The same, pressing at (x, y); fails the calling test when that point is not strictly inside the
// game's picture.
Entry EnterGameAt(Game game, int x, int y, int pointTurn = 0, int pressTurn = 3);

} // namespace replay
