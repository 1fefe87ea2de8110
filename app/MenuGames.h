// What a press on each menu picture does: start its game, quit, or shake the picture when its
// game is not there or cannot start.
#pragma once

// Acts on a press on picture i; true when the menu has been left (a game runs, or quit).
bool Menu_Press(int picture);

// Puts a game behind picture i (a null init takes it away); tests stand in games with it.
void Menu_PlugGame(int picture, bool (*init)(), void (*free)());

// True when a game is behind picture i (the quit picture has none).
bool Menu_HasGame(int picture);
