// SliceGame's settings, board and animation state, and its pictures and sounds, shared by the
// game's own files and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;

constexpr int SLICE_COLUMNS = 5;
constexpr int SLICE_ROWS_MAX = 50;

// The settings kept from one visit to the next; only F4 brings them back to the start.
struct SliceSettings {
    float zoom;            // scale of the play area about the screen centre
    int16_t sliceCount;    // slices per picture in the current level, 1 to 8
    int16_t targetAnimal;  // the animal to assemble, 0..4
    int16_t puzzlesSolved; // puzzles solved since the level last changed, 0..2
};

// The board of the current puzzle.
struct SlicePlayGround {
    int32_t currentRow;                                  // the selected row, 0 at the top
    float rowCount;                                      // rows of the puzzle
    int32_t rowOffset[SLICE_ROWS_MAX];                   // sliding displacement, 0 at rest
    int32_t rowSpeed[SLICE_ROWS_MAX];                    // +8 right, -8 left, 0 at rest
    int16_t columnAnimal[SLICE_COLUMNS][SLICE_ROWS_MAX]; // [column][row]: whose slice it shows
    float rowEntry[SLICE_ROWS_MAX];                      // how far below its place a row rises
};

// The top-left corner of an on-screen button.
struct ButtonCorner {
    int16_t x, y;
};

extern SliceSettings sSGS;
extern SlicePlayGround animalPlayGround;
// The puzzle is solved and its end effect runs.
extern bool gWon;
// Rotation of the target animal in degrees.
extern double ondule;
// The buttons up, down, left and right, each 45 x 50.
extern ButtonCorner flechesMenu[4];

extern Sound* snd_Slide;
extern Sound* snd_wintheslide;
extern Sound* snd_beep;
extern Surface* surf_fond;
extern Surface* surf_arrow;
extern Surface* surf_backg;
extern Surface* surf_flechepointeuse;
extern Surface* surf_animal[SLICE_COLUMNS];

// The game's own animation and input state, kept from one visit to the next.
namespace slicegame {
extern int16_t prevTargetAnimal; // target of the previous puzzle, -1 before the first
extern int16_t clickedButton;    // the button pressed in the previous frame, -1 for none
extern float targetScale;        // drawing scale of the target animal
extern float targetAlpha;        // opacity of the target, and of the board in the end effect
extern float backAngle;          // rotation of the background in degrees
extern double arrowPhase;        // swing phase of the row arrows
extern float buttonPhase;        // pulse phase of the hovered button
extern double wavePhase;         // rocking phase of the target animal
extern bool rowKeyLatch;         // an up or down move waits for its key or button to be let go
} // namespace slicegame
