// BlocGame's field, levels and run, and its pictures and sounds, shared by the game's own files
// and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;

constexpr int BLOC_LINES = 7;
constexpr int BLOCS_PER_LINE = 7;
// The kind of a cell without a block.
constexpr int16_t BLOC_NONE = 35;

// One block of a row.
struct Bloc {
    int16_t kind;     // the animal 0..34; BLOC_NONE: no block; 7 once a matched block has faded
    bool selected;    // picked by the child
    int32_t x;        // screen x: 14 + 89 * its index in the row
    float phase;      // sway phase in radians, 0..6.28
    float phaseSpeed; // radians added to phase per frame
    float swing;      // sway amplitude in degrees
    float fade;       // 1 for a live block; from 0.9 down while a matched one vanishes; opacity
};

// One row of blocks; rows are drawn where their y puts them, whatever their index.
struct BlocLine {
    float y;                    // screen y of the top of its blocks; -98 waiting above
    Bloc blocs[BLOCS_PER_LINE]; // left to right
    bool moving;                // drifts, is drawn and can be clicked
};

// The whole playing field.
struct BlocField {
    int32_t pauseLeft; // frames left of the current pause of the drift; 0 when none
    BlocLine lines[BLOC_LINES];
};

// One level: how full and how varied the rows are, how long the pauses last, and the run of
// pairs (pairGoal - 1) that raises the level.
struct BlocLevel {
    int32_t animalsPer100;
    int32_t kinds;
    int32_t pauseFrames;
    int32_t pairGoal;
};

extern BlocField wholeGameBlocs;

// Seventeen levels, then an end record whose animalsPer100 is 0.
extern const BlocLevel theBlocLevels[18];

extern Surface* surf_fondbloc;
extern Surface* surf_blocs;
extern Surface* surf_puzzlepiece;
extern Surface* surf_select;
extern Sound* snd_Click[2];
extern Sound* snd_gagne;

// State kept from one visit of the game to the next (BlocGame_Init does not reset it).
namespace blocgame {
// Index of the current level in theBlocLevels.
extern int32_t curLevel;
// Pairs found in a row without a wrong pick.
extern int16_t blocPairRun;
// The mouse button in the previous frame: a click is its release.
extern bool blocPrevButton;
// Vertical offsets of the background and of the side decorations.
extern float blocFondScroll;
extern float blocPuzzleScroll;
} // namespace blocgame
