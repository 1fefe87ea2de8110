// What a press on each menu picture does: start its game, quit, or shake the picture when its
// game cannot start.
#pragma once

// Acts on a press on picture i; true when the menu has been left (a game runs, or quit).
bool Menu_Press(int picture);

// Puts a stand-in game behind picture i (a null init puts the program's own game back); tests
// stand in games with it.
void Menu_PlugGame(int picture, bool (*init)(), void (*free)());
