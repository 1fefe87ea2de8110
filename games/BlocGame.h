// BlocGame: drifting rows of swaying animal blocks in which the child picks pairs. The screen's
// three functions for the menu, and the rules and drawing steps of the field.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;

// Loads the pictures and sounds, starts the music, builds a fresh field and installs
// BlocGame_Go; false, with nothing installed or left loaded, when the background or the animals
// cannot load.
bool BlocGame_Init();

// One frame of the game: the scrolling backgrounds, the drift, the child's click, the pairs.
void BlocGame_Go();

// Releases everything BlocGame_Init created; safe to call twice or before any Init.
void BlocGame_Free();

// A fresh field: every row regenerated and waiting above the screen, only the last one moving.
void BlocGame_CreateGrid();

// New animals, sways and speeds for one row, at the current level; the row waits at the top.
void BlocGame_GenerateLine(short line);

// Moves to the next level, back to the first after the last.
void BlocGame_IncreaseDifficulty();

// Draws the two climbing columns of puzzle pieces at the sides, advancing them by one frame.
void BlocGame_AffichePuzzleScroll();

// The drift of this frame in pixels (0 or 0.5); starts a pause whenever a row reaches the top.
float BlocGame_GetScrollIncrement();

// The child picks (or unpicks) a block.
void BlocGame_SelectBloc(short line, short bloc);

// Looks for pairs among the picked blocks and fades the matched ones, once per frame.
void BlocGame_CheckForPairs();

// Looks for another picked block: the same animal makes a pair, a different one breaks the run.
void BlocGame_IsThereAMatchingFriend(short line, short bloc);

// The pictures and sounds BlocGame loads, in load order.
extern const GameFileList kBlocGameFiles;

// The live blocks on the screen, row by row as the field holds them, left to right.
void BlocGame_Choices(std::vector<ScanChoice>& choices);
