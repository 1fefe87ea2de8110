// Taquin: the sliding puzzle. The screen's three functions for the menu, and the rules of the
// board.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;

// Loads the game's pictures and sounds, starts its music, shuffles a board and installs
// Taquin_Go; returns true.
bool Taquin_Init();

// One frame of the game: draws it, slides the moving piece, takes the child's click and runs the
// win display.
void Taquin_Go();

// Releases everything Taquin_Init created; safe to call twice or before any Init.
void Taquin_Free();

// Lays out the solved board and shuffles it with 4 more attempts than the last shuffle.
void Taquin_resetGame();

// Moves the piece in slot into the hole when the hole is next to it and nothing slides.
void Taquin_BougePiece(short slot, bool animate);

// Moves the piece of slot from into the hole at slot to, sliding it in when animate is set.
void FlipTaquinPiece(short from, short to, bool animate);

// True when every slot holds its own piece and nothing slides.
bool Taquin_isGameWon();

// Advances every sliding piece by one pixel, three times: one frame of sliding.
void Taquin_SlidePieces();

// Width and height of a piece: a third of the puzzle picture's, truncated (0 without picture).
int Taquin_PieceWidth();
int Taquin_PieceHeight();

// The pictures and sounds Taquin loads, in load order.
extern const GameFileList kTaquinFiles;

// The pieces beside the hole, in slot order.
void Taquin_Choices(std::vector<ScanChoice>& choices);
