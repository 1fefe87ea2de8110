// The screen contract shared by the menu and the games: the active screen's per-frame function,
// the way back to the menu, the shared music slot and the music switch.
#pragma once

class Sound;

// The per-frame function of the active screen; null when no screen is active.
extern void (*gameIdleFunc)();

// The music slot shared by the menu and the games that honour the music switch.
extern Sound* snd_Music;

// Music on: set by the launcher from its music switch.
extern bool bMUSIC;

// Installs the function GoToMenu calls (the shell installs the menu's entry at start-up; tests
// may install their own).
void SetMenuEntry(void (*menuEntry)());

// Sets the menu up anew through the installed entry; the switch takes effect on the next frame.
void GoToMenu();
