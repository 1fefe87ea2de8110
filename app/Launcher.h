// The launcher window shown before the game.
#pragma once

// Runs the launcher to its end; true when the user chose to play.
bool ShowWelcomeDialog();
