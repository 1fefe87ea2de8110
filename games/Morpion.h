// Morpion: tic-tac-toe against the pig. The screen's three functions for the menu, and the
// rules and drawing steps of one match.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;

// Loads the game's pictures and sounds, starts its music, starts a match and installs
// Morpion_Go; returns 1.
int Morpion_Init();

// One frame of the game: draws it, takes the child's click and lets the pig play.
void Morpion_Go();

// Releases everything Morpion_Init created; safe to call twice or before any Init.
void Morpion_Free();

// Starts a new match: an empty board, the child to play.
void Morpion_Reset();

// The child's click on cell n (3 * column + row).
void Morpion_Click(short n);

// True when player who (1 the child, 2 the pig) holds a line of three.
bool Morpion_IsWinner(short who);

// True when no cell is empty; then it plays the full-board sound.
bool Morpion_IsGameOver();

// One frame of the pig's turn: waits while animals move, then takes a random free cell.
void Morpion_PlayForPig();

// Detects a won or drawn match and starts its effect; true when the match is over.
bool Morpion_DoTheWinnerEffect();

// The two Taquin_ functions below are Morpion's own: they keep the names the game was written
// with, and have nothing to do with the Taquin game.

// Draws the grid and the animals, advancing each cell's animation by one frame.
void Taquin_AfficheAnimals();

// Advances the rocking, growth and fading of cell n by one frame.
void Taquin_AnimateAnimal(short n);

// The pictures and sounds Morpion loads, in load order.
extern const GameFileList kMorpionFiles;

// The empty cells while the child is to play, in cell order.
void Morpion_Choices(std::vector<ScanChoice>& choices);
