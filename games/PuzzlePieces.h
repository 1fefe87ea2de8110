// The four jigsaw piece shapes of "puzzles.tga", shared by Memory's board and Musical's answer
// line.
#pragma once
#include <cstdint>

class Surface;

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

// Width and height of a piece's source rectangle.
inline int PieceWidth(const PuzzlePiece& piece) { return piece.x2 - piece.x1; }
inline int PieceHeight(const PuzzlePiece& piece) { return piece.y2 - piece.y1; }

// Draws the piece from the picture of the pieces with its top-left corner at (x, y).
void DrawPuzzlePiece(Surface* pieces, const PuzzlePiece& piece, int16_t x, int16_t y);
