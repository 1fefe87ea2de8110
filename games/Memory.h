// Memory: the pairs game on a 4 x 4 jigsaw. The screen's three functions for the menu, and the
// rules and drawing steps of one board.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;
struct TurnInput;

// Loads the game's pictures and sounds, starts its music, deals a board and installs Memory_Go;
// returns 1, or 0 with nothing installed or left loaded when the background or the jigsaw is
// missing.
int Memory_Init();

// Deals a new board: every value twice, shuffled, all face down.
void Memory_InitCards();

// One frame of the game: the pause or the final effect, the board drawn, the child's click.
void Memory_Go();

// Compares the two face-up cards and detects the end of the board.
void Memory_DetectPairs();

// Takes the child's click from the turn's input, then draws the cards.
void Memory_AfficheFlowers(const TurnInput& turn);

// Turns card n face up, first hiding the face-up cards when two already show.
void Memory_ShowCard(short n);

// Releases everything Memory_Init created; safe to call twice or before any Init.
void Memory_Free();

// The pictures and sounds Memory loads, in load order.
extern const GameFileList kMemoryFiles;

// The cards still face down, in card order.
void Memory_Choices(std::vector<ScanChoice>& choices);
