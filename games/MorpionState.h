// Morpion's board, turn and pause state, and its pictures and sounds, shared by the game's own
// files and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;

// The board on the screen: the left and top edges of the 3 x 3 grid, and the side of one cell.
constexpr int16_t kMorpionGridLeft = 260;
constexpr int16_t kMorpionGridTop = 90;
constexpr int16_t kMorpionCellSize = 100;
// The 128-pixel animal picture reaches this far up and left out of its cell.
constexpr int16_t kMorpionAnimalOverhang = 16;

// One cell of the 3 x 3 board.
struct MorpionCell {
    int16_t owner;    // 0 empty, 1 the child's dog, 2 the pig
    float phase;      // rocking phase in radians
    float scale;      // drawing scale, 0 to 0.8
    float alpha;      // opacity, 0 to 1
    float scaleSpeed; // change of scale per frame: > 0 growing in, < 0 shrinking away
};

// Cells in the order 3 * column + row: 0, 1, 2 is the left column from top to bottom.
extern MorpionCell morpionGameField[9];

// True while the child is to play, false while the pig is.
extern bool myTurn;

extern Surface* surf_morpionFond;
extern Surface* surf_logomorpion;
extern Surface* surf_morpanimals;
extern Surface* surf_cornerMascot;
extern Surface* surf_corner;
extern Sound* morpionmusic;
extern Sound* snd_clickmorpion;
extern Sound* snd_clickwrong;
// [0] the pig wins, [1] the child wins or a new match starts.
extern Sound* morpionsnd_win[2];

// State kept from one visit of the game to the next (Morpion_Init does not reset it).
namespace morpion {
// Frames the pig still waits before it moves.
extern int32_t pigDelay;
// Frames left in the end-of-match pause; 0 when no match is ending.
extern int16_t endCountdown;
// The end-of-match pause has been started.
extern bool matchOver;
// Rotation of the star field in degrees.
extern float fondAngle;
// Swing phase of the corner mascot in radians.
extern float mascotPhase;
} // namespace morpion
