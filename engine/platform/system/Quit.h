// The quit flag: set by the ways to quit (the close box, Ctrl+Q, the menu's door, a script's end),
// read by the main loop after every turn.
#pragma once

// Asks the main loop to end after the current turn.
void RequestQuit();

// True once quitting was asked for.
bool IsQuitRequested();

// Clears the quit flag again (tests only: the program never clears it).
void ClearQuitRequestForTesting();
