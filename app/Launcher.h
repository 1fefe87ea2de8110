// The launcher window shown before the game: options, help, play, quit.
#pragma once

// Runs the launcher to its end; true when the user chose to play.
bool ShowWelcomeDialog();

// True after ShowWelcomeDialog when its window could not be made or another program destroyed it
// (the reason was said); the program then ends with a failure status.
extern bool launcherWindowMissing;
