// BlocGame's rules: the levels, new rows, the drift with its pauses, picking blocks, pairs and
// the run of pairs that raises the level.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"

#include "games/ScreenKit.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <cstdlib>

BlocField wholeGameBlocs = {};

// Each animalsPer100 must stay within 0 to 100, since it counts cells filled in a 100-cell deck,
// and kinds must not exceed BLOC_NONE, or an animal's number would read as an empty cell.
const BlocLevel theBlocLevels[18] = {
    {30, 1, 120, 3},  {35, 2, 120, 3},  {40, 2, 120, 3},  {45, 3, 120, 3},  {50, 3, 120, 3},
    {50, 4, 300, 3},  {50, 4, 300, 5},  {50, 5, 240, 5},  {50, 8, 240, 5},  {60, 10, 240, 5},
    {70, 15, 240, 5}, {50, 25, 240, 5}, {60, 30, 240, 5}, {80, 35, 240, 5}, {80, 35, 180, 5},
    {80, 35, 120, 5}, {80, 35, 120, 5}, {0, 0, 0, 0},
};

namespace blocgame {
int32_t curLevel = 0;
int16_t blocPairRun = 0;
bool blocPrevButton = false;
float blocFondScroll = 0;
float blocPuzzleScroll = 0;
} // namespace blocgame

using blocgame::blocPairRun;
using blocgame::curLevel;

namespace {

constexpr float kWaitingY = -98;
// A row below this has left the screen at the bottom.
constexpr float kGoneY = 587;
// Half a pixel is exact in a float, so a row starting at -98 lands on exactly 0 after 196 steps;
// the equality test for the top edge depends on that.
constexpr float kDrift = 0.5f;
constexpr float kMatchedFade = 0.9f;
constexpr float kFadeStep = 0.04f;
constexpr int kCells = 100;

} // namespace

// Generating a row marks it moving, so the flag is cleared afterwards. Rows are then released from
// the last index down, each when the one after it reaches the top.
void BlocGame_CreateGrid() {
    wholeGameBlocs.pauseLeft = 0;
    for (short n = 0; n < BLOC_LINES; ++n) {
        BlocGame_GenerateLine(n);
        wholeGameBlocs.lines[n].moving = false;
        wholeGameBlocs.lines[n].y = kWaitingY;
    }
    wholeGameBlocs.lines[BLOC_LINES - 1].moving = true;
}

// Deals from a shuffled deck of 100 cells and keeps the first seven, so a row's fill varies around
// the level's share: at 30 per 100, about two blocks.
void BlocGame_GenerateLine(short line) {
    const BlocLevel& level = theBlocLevels[curLevel];
    int16_t cells[kCells];
    for (int16_t& cell : cells) {
        cell = BLOC_NONE;
    }
    for (int j = 0; j < level.animalsPer100; ++j) {
        cells[j] = static_cast<int16_t>(j % level.kinds);
    }
    for (int k = 0; k < kCells; ++k) {
        const int other = std::abs(pikoro::rand()) % kCells;
        const int16_t kept = cells[k];
        cells[k] = cells[other];
        cells[other] = kept;
    }
    BlocLine& row = wholeGameBlocs.lines[line];
    for (int b = 0; b < BLOCS_PER_LINE; ++b) {
        Bloc& bloc = row.blocs[b];
        bloc.kind = cells[b];
        bloc.selected = false;
        bloc.fade = 1;
        bloc.x = 14 + 89 * b;
        bloc.phase = static_cast<float>(pikoro::rand() % 620) / 100;
        bloc.swing = static_cast<float>(pikoro::rand() % 62);
        // One block in five or so swings wide and slowly.
        if (pikoro::rand() % 5 == 2) {
            bloc.swing = static_cast<float>(pikoro::rand() % 628);
        }
        // The wider the swing, the slower the sway: 30 gives 0.03 and 400 gives 0.0115, while 600
        // would give 0.0015 and is raised to 0.005.
        bloc.phaseSpeed = (630 - bloc.swing) / 20000;
        const float floor = bloc.swing > 200 ? 0.005f : 0.02f;
        if (bloc.phaseSpeed < floor) {
            bloc.phaseSpeed = floor;
        }
    }
    row.y = kWaitingY;
    row.moving = true;
}

// Stepping from index 16 lands on the end record, whose zero sends the level back to 0 before any
// row is built from it.
void BlocGame_IncreaseDifficulty() {
    ++curLevel;
    if (theBlocLevels[curLevel].animalsPer100 == 0) {
        curLevel = 0;
    }
}

float BlocGame_GetScrollIncrement() {
    if (wholeGameBlocs.pauseLeft > 0) {
        --wholeGameBlocs.pauseLeft;
        // The last pause frame must drift, moving the row off 0; otherwise the next call would
        // find it there again and start another pause. With 120 frames the field stands still for
        // 120 calls, counting the one that began the pause.
        return wholeGameBlocs.pauseLeft == 0 ? kDrift : 0;
    }
    int top = -1;
    for (int i = 0; i < BLOC_LINES && top < 0; ++i) {
        if (wholeGameBlocs.lines[i].y == 0) {
            top = i;
        }
    }
    if (top < 0) {
        return kDrift;
    }
    // A row has just reached the top edge: one row gone at the bottom comes back at the top.
    for (short i = 0; i < BLOC_LINES; ++i) {
        // Rows follow 98 pixels apart, so when one reaches 0 the sixth below it is at 588, just
        // past the limit, and is reused.
        if (wholeGameBlocs.lines[i].y > kGoneY) {
            wholeGameBlocs.lines[i].y = kWaitingY;
            BlocGame_GenerateLine(i);
            break;
        }
    }
    wholeGameBlocs.pauseLeft = theBlocLevels[curLevel].pauseFrames;
    // Row 0 has no lower index to release; the recycled row, already moving, carries the cycle on.
    if (top > 0) {
        wholeGameBlocs.lines[top - 1].moving = true;
    }
    return 0;
}

void BlocGame_SelectBloc(short line, short bloc) {
    Bloc& picked = wholeGameBlocs.lines[line].blocs[bloc];
    if (picked.kind >= BLOC_NONE) {
        picked.selected = false;
        return;
    }
    PlayEffect(snd_Click[pikoro::rand() % 2]);
    int selected = 0;
    for (const BlocLine& row : wholeGameBlocs.lines) {
        for (const Bloc& b : row.blocs) {
            selected += b.selected;
        }
    }
    // A pick after two blocks starts a new pair.
    if (selected >= 2) {
        // Clearing comes before the toggle, so clicking one of two picked blocks leaves that block
        // as the first pick of a new pair.
        for (BlocLine& row : wholeGameBlocs.lines) {
            for (Bloc& b : row.blocs) {
                b.selected = false;
            }
        }
    }
    picked.selected = !picked.selected;
}

void BlocGame_CheckForPairs() {
    for (short i = 0; i < BLOC_LINES; ++i) {
        for (short j = 0; j < BLOCS_PER_LINE; ++j) {
            Bloc& bloc = wholeGameBlocs.lines[i].blocs[j];
            if (bloc.selected) {
                BlocGame_IsThereAMatchingFriend(i, j);
            }
            // A live block's fade of exactly 1 is excluded, so fading starts once a match sets
            // 0.9. Both blocks take their first step in the matching call and reach zero or less
            // on the 23rd.
            if (bloc.fade > 0 && bloc.fade < 1) {
                bloc.fade -= kFadeStep;
                // Faded out: it stays invisible and cannot be picked.
                if (bloc.fade <= 0) {
                    bloc.kind = 7;
                }
            }
        }
    }
}

void BlocGame_IsThereAMatchingFriend(short line, short bloc) {
    Bloc& self = wholeGameBlocs.lines[line].blocs[bloc];
    for (short i = 0; i < BLOC_LINES; ++i) {
        for (short j = 0; j < BLOCS_PER_LINE; ++j) {
            Bloc& other = wholeGameBlocs.lines[i].blocs[j];
            if ((i == line && j == bloc) || !other.selected) {
                continue;
            }
            if (other.kind != self.kind) {
                // Two different animals: the run is broken, every frame they stay picked.
                blocPairRun = 0;
                continue;
            }
            // Unpicking both keeps the scan from counting the same pair again when it reaches the
            // second block.
            self.selected = false;
            other.selected = false;
            self.fade = kMatchedFade;
            other.fade = kMatchedFade;
            PlayEffect(snd_gagne);
            ++blocPairRun;
            // A pairGoal of 3 raises the level on the second pair in a row. The run restarts at 0,
            // so it stays below the next level's goal.
            if (blocPairRun == theBlocLevels[curLevel].pairGoal - 1) {
                blocPairRun = 0;
                BlocGame_IncreaseDifficulty();
            }
        }
    }
}
