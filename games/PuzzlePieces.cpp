// The jigsaw piece shapes, as data, and the drawing of one piece.
#include "games/PuzzlePieces.h"

#include "graphics/Surface.h"

const PuzzlePiece puzzlePieces[kPuzzleShapeCount] = {
    {119, 0, 256, 98, 0, 118},
    {157, 120, 256, 256, -19, 81},
    {0, 158, 136, 256, 0, 117},
    {0, 0, 98, 137, -19, 76},
};

void DrawPuzzlePiece(Surface* pieces, const PuzzlePiece& piece, int16_t x, int16_t y) {
    pieces->Blit(piece.x1, piece.y1, piece.x2, piece.y2, x, y);
}
