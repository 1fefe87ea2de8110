// The jigsaw piece shapes, as data.
#include "games/PuzzlePieces.h"

const PuzzlePiece puzzlePieces[kPuzzleShapeCount] = {
    {119, 0, 256, 98, 0, 118},
    {157, 120, 256, 256, -19, 81},
    {0, 158, 136, 256, 0, 117},
    {0, 0, 98, 137, -19, 76},
};
