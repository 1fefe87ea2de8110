// SliceGame: five animal pictures cut into horizontal slices whose rows slide like a carousel
// until the middle column shows the target animal whole. The screen's functions for the menu,
// and the rules and drawing steps of one puzzle.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;
struct TurnInput;

// Loads the sounds and pictures, starts the music, starts a puzzle at the kept level and
// installs SliceGame_MainLoop; false, with nothing installed or left loaded, when a needed
// picture is missing.
bool SliceGame_Init();

// One frame of the game: input and movement, then the drawing and the end of a puzzle.
void SliceGame_MainLoop();

// Releases everything SliceGame_Init created; safe to call twice or before any Init.
void SliceGame_FreeGame();

// Starts a puzzle with count rows (at most 49) and a new target; zoom is not used.
void SliceGame_CreateSlices(short count, float zoom);

// Mixes every row on its own and makes sure the puzzle does not start solved.
void SliceGame_ShuffleSlices();

// One frame of input and movement; button is the on-screen button pressed in the previous frame
// (0 up, 1 down, 2 left, 3 right) or -1, the arrows are the turn's, and pictureWidth is the width
// of the animal pictures, which sets how far a row slides in one step.
void SliceGame_Calculate(short button, const TurnInput& turn, float pictureWidth);

// Draws the frame and runs the end of a solved puzzle; returns the on-screen button the turn's
// pointer presses, or -1.
short SliceGame_Draw(const TurnInput& turn);

// True, with the winning sound, when the middle column shows the target in every row.
bool SliceGame_WonGame();

// One frame of the puzzle's state: the win test and the target fading in, or the end effect
// and, at its end, the next puzzle (one more slice after every third).
void SliceGame_StepPuzzleState();

// The pictures and sounds SliceGame loads, in load order.
extern const GameFileList kSliceGameFiles;

// The four buttons (the rows up and down, the row left and right) while the puzzle is unsolved.
void SliceGame_Choices(std::vector<ScanChoice>& choices);
