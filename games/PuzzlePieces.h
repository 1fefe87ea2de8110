// The four jigsaw piece shapes of "puzzles.tga", shared by Memory's board and Musical's answer
// line.
#pragma once
#include <cstdint>

// One piece shape: its source rectangle in the picture, the vertical offset at which it is
// drawn and the horizontal advance to the next piece.
struct PuzzlePiece {
    int16_t x1, y1, x2, y2;
    int16_t dy;
    int16_t advance;
};

constexpr int kPuzzleShapeCount = 4;

// Shapes 1 and 3 are tall: drawn 19 pixels higher, they reach into the neighbouring rows.
extern const PuzzlePiece puzzlePieces[kPuzzleShapeCount];
