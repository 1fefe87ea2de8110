// Matching: animals dragged onto their silhouettes. The screen's three functions for the menu,
// and the rules of a puzzle.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;
struct TurnInput;

// Loads the game's pictures and sounds, starts the music when it is on, deals a puzzle and
// installs Matching_Go; false, with nothing installed or left loaded, when the background cannot
// be loaded.
bool Matching_Init();

// One frame of the game: the drag, the silhouettes, the animals and the fades.
void Matching_Go();

// Releases everything Matching_Init created, the music slot included; safe to call twice or
// before any Init.
void Matching_Free();

// Deals a new puzzle: five animals drawn independently, their silhouettes, the row mixed.
void Matching_InitCards();

// The mouse handler: picks up, moves and lets go of an animal with the turn's pointer and button.
void dragShape(const TurnInput& turn);

// Snaps animal shape onto the first free silhouette of its animal within 19 pixels in x and y;
// returns that silhouette's index, or -1.
short doSnapping(short shape);

// Where animal a lies in the animal and silhouette pictures: left, top, right, bottom.
struct AnimalCell {
    float left, top, right, bottom;
};
AnimalCell Matching_AnimalCell(float animal);

// The pictures and sounds Matching loads, in load order.
extern const GameFileList kMatchingFiles;

// What can be chosen: each animal left while none is held, then, with one held, each free
// silhouette, where choosing lets it go.
void Matching_Choices(std::vector<ScanChoice>& choices);
