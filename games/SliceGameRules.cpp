// SliceGame's rules: a new puzzle and its shuffle, the selection and the sliding rows, the win
// test and the end of a solved puzzle with the level rule.
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <cmath>

// Runs one puzzle at a time on a shared board, animalPlayGround, in which a row's slices change
// place only when a slide completes. SliceGame_CreateSlices fills and shuffles the board,
// SliceGame_Calculate turns input into sliding rows, and SliceGame_StepPuzzleState tests for the
// win, plays the end effect and creates the next board. gWon switches between play and end effect:
// while it is set, input is ignored and rows stand still. A board must be created before the first
// frame, since with zero rows the win test succeeds at once.
SliceSettings sSGS = {0.5f, 1, 0, 0};
SlicePlayGround animalPlayGround = {};
bool gWon = false;
double ondule = 0;
ButtonCorner flechesMenu[4] = {{213, 248}, {213, 413}, {275, 413}, {320, 413}};

namespace slicegame {
// Matches no animal, so the first pick is never moved on as a repeat.
int16_t prevTargetAnimal = -1;
int16_t clickedButton = -1;
float targetScale = 0.6f;
float targetAlpha = 1.0f;
float backAngle = 0;
double arrowPhase = 0;
float buttonPhase = 0;
double wavePhase = 0;
bool rowKeyLatch = false;
} // namespace slicegame

using namespace slicegame;

namespace {

// One below SLICE_ROWS_MAX, so every row index stays inside the board's arrays.
constexpr int kMaxRows = 49;
constexpr int kMaxSlices = 8;
constexpr int kPuzzlesPerLevel = 3;
constexpr int kSlideSpeed = 8;
constexpr float kEntryRise = 6;
constexpr float kMinTargetScale = 0.6f;

int RowCount() { return static_cast<int>(animalPlayGround.rowCount); }

// The distance between two columns: a picture's width and the gap after it.
int ColumnPitch(float pictureWidth) { return static_cast<int>(pictureWidth) + 50; }

// The step of a row is complete: every column takes its neighbour's slice, the end one the
// other end's.
void FinishStep(int row) {
    int16_t(&c)[SLICE_COLUMNS][SLICE_ROWS_MAX] = animalPlayGround.columnAnimal;
    // The sign of the offset tells the direction, so it is read before being cleared below. A step
    // right turns 0 1 2 3 4 into 4 0 1 2 3, a step left into 1 2 3 4 0.
    if (animalPlayGround.rowOffset[row] > 0) {
        const int16_t last = c[4][row];
        for (int i = SLICE_COLUMNS - 1; i > 0; --i) {
            c[i][row] = c[i - 1][row];
        }
        c[0][row] = last;
    } else {
        const int16_t first = c[0][row];
        for (int i = 0; i < SLICE_COLUMNS - 1; ++i) {
            c[i][row] = c[i + 1][row];
        }
        c[4][row] = first;
    }
    animalPlayGround.rowOffset[row] = 0;
    animalPlayGround.rowSpeed[row] = 0;
}

// Up and down: one move per press of a key or button, however long it is held.
void MoveSelection(short button, const TurnInput& turn) {
    const bool up = turn.up;
    const bool down = turn.down;
    // The latch opens only in a frame with both keys up and no button pressed, so a new move needs
    // a full release first.
    if (!rowKeyLatch) {
        if (button == 1 || down) {
            PlayEffect(snd_beep);
            rowKeyLatch = true;
            ++animalPlayGround.currentRow;
        }
        if (button == 0 || up) {
            PlayEffect(snd_beep);
            rowKeyLatch = true;
            --animalPlayGround.currentRow;
        }
    } else if (!up && !down && button == -1) {
        rowKeyLatch = false;
    }
    // The selection wraps at both ends, which also keeps it a valid row index for the caller.
    if (animalPlayGround.currentRow < 0) {
        animalPlayGround.currentRow = RowCount() - 1;
    }
    if (animalPlayGround.currentRow >= RowCount()) {
        animalPlayGround.currentRow = 0;
    }
}

} // namespace

void SliceGame_CreateSlices(short count, float /*zoom*/) {
    const int n = count > kMaxRows ? kMaxRows : count;
    const float step = static_cast<float>(1.57 / n);
    animalPlayGround.currentRow = 0;
    animalPlayGround.rowCount = static_cast<float>(n);
    for (int j = 0; j < n; ++j) {
        animalPlayGround.rowOffset[j] = 0;
        animalPlayGround.rowSpeed[j] = 0;
        // Lower rows start further down: row 0 at 100, later ones towards 250. At 6 a frame, row 0
        // settles after 17 frames.
        animalPlayGround.rowEntry[j] = static_cast<float>(100 + 150 * std::sin(j * step));
        for (int i = 0; i < SLICE_COLUMNS; ++i) {
            animalPlayGround.columnAnimal[i][j] = static_cast<int16_t>(i);
        }
    }
    // The sum is unsigned, so the remainder is always 0 to 4.
    const uint32_t sum = static_cast<uint32_t>(pikoro::rand()) + GetTicks();
    int16_t target = static_cast<int16_t>(sum % SLICE_COLUMNS);
    if (target == prevTargetAnimal) {
        target = static_cast<int16_t>((target + 1) % SLICE_COLUMNS);
    }
    sSGS.targetAnimal = target;
    prevTargetAnimal = target;
    // Needs the target already set, because the shuffle compares the board with it and may change
    // it.
    SliceGame_ShuffleSlices();
    gWon = false;
}

void SliceGame_ShuffleSlices() {
    pikoro::srand(GetTicks());
    int16_t(&c)[SLICE_COLUMNS][SLICE_ROWS_MAX] = animalPlayGround.columnAnimal;
    for (int i = 0; i < SLICE_COLUMNS; ++i) {
        for (int j = 0; j < RowCount(); ++j) {
            // Swaps stay within a row, so each row keeps one slice of every animal and can always
            // be slid to show the target.
            const int k = pikoro::rand() % SLICE_COLUMNS;
            const int16_t kept = c[i][j];
            c[i][j] = c[k][j];
            c[k][j] = kept;
        }
    }
    // The top slice of the middle column already shows the target: the target changes, so the
    // puzzle never starts solved.
    if (c[2][0] == sSGS.targetAnimal) {
        // One animal down, with 0 wrapping to 4; the top row then fails the win test.
        sSGS.targetAnimal =
            static_cast<int16_t>(sSGS.targetAnimal == 0 ? 4 : sSGS.targetAnimal - 1);
    }
}

void SliceGame_Calculate(short button, const TurnInput& turn, float pictureWidth) {
    wavePhase += 0.02;
    if (wavePhase > 6.28) {
        wavePhase = 0;
    }
    ondule = 20 * std::sin(wavePhase);
    const int limit = ColumnPitch(pictureWidth);
    if (!gWon) {
        for (int j = 0; j < RowCount(); ++j) {
            animalPlayGround.rowEntry[j] -= kEntryRise;
            if (animalPlayGround.rowEntry[j] <= 0) {
                animalPlayGround.rowEntry[j] = 0;
            }
        }
    }
    if (gWon) {
        return;
    }
    MoveSelection(button, turn);
    const int row = animalPlayGround.currentRow;
    // Only a row at rest starts a step; held keys chain steps.
    if (animalPlayGround.rowSpeed[row] == 0) {
        if (button == 3 || turn.right) {
            animalPlayGround.rowSpeed[row] = kSlideSpeed;
            PlayEffect(snd_Slide);
        }
        if (button == 2 || turn.left) {
            PlayEffect(snd_Slide);
            animalPlayGround.rowSpeed[row] = -kSlideSpeed;
        }
    }
    // All rows advance, so one left sliding finishes after the selection moves on. With a width of
    // 200 the limit is 250, reached on the 32nd frame at 256; the excess is dropped.
    for (int j = 0; j < RowCount(); ++j) {
        animalPlayGround.rowOffset[j] += animalPlayGround.rowSpeed[j];
        if (std::abs(animalPlayGround.rowOffset[j]) >= limit) {
            FinishStep(j);
        }
    }
}

// Compares settled slices only: a sliding row counts with its old ones until FinishStep.
bool SliceGame_WonGame() {
    for (int i = 0; i < RowCount(); ++i) {
        if (animalPlayGround.columnAnimal[2][i] != sSGS.targetAnimal) {
            return false;
        }
    }
    PlayEffect(snd_wintheslide);
    return true;
}

void SliceGame_StepPuzzleState() {
    if (!gWon) {
        gWon = SliceGame_WonGame();
        targetScale -= 0.02f;
        if (targetScale < kMinTargetScale) {
            targetScale = kMinTargetScale;
        }
        targetAlpha += 0.01f;
        if (targetAlpha > 1) {
            targetAlpha = 1;
        }
        return;
    }
    // From full opacity the effect lasts about 100 frames, while the scale grows by about 0.5.
    targetAlpha -= 0.01f;
    targetScale += 0.005f;
    if (targetAlpha > 0) {
        return;
    }
    gWon = false;
    ++sSGS.puzzlesSolved;
    // The count restarts even at 8 slices, where the level stays. The level rises before the next
    // board is created, so that board already has the extra slice.
    if (sSGS.puzzlesSolved >= kPuzzlesPerLevel) {
        sSGS.puzzlesSolved = 0;
        if (sSGS.sliceCount < kMaxSlices) {
            ++sSGS.sliceCount;
        }
    }
    SliceGame_CreateSlices(sSGS.sliceCount, sSGS.zoom);
    targetAlpha = 0;
}
