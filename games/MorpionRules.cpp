// Morpion's rules: the board, the child's click, the pig's answer, lines, the end of a match and
// the animation of the animals.
#include "games/Morpion.h"
#include "games/MorpionState.h"

#include "games/ScreenKit.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

MorpionCell morpionGameField[9] = {};
bool myTurn = true;

namespace morpion {
int32_t pigDelay = 0;
int16_t endCountdown = 0;
bool matchOver = false;
float fondAngle = 0;
float mascotPhase = 0;
} // namespace morpion

namespace {

// Cells of each line, in the order they are tested: columns, rows, then the two diagonals.
constexpr short kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

constexpr float kGrowSpeed = 0.04f;
constexpr int32_t kPigWait = 50;

} // namespace

void Morpion_Reset() {
    pikoro::srand(GetTicks());
    for (MorpionCell& cell : morpionGameField) {
        cell.owner = 0;
        cell.phase = static_cast<float>((pikoro::rand() % 628) / 100);
        cell.scale = 0;
        cell.alpha = 0;
        cell.scaleSpeed = 0;
    }
    myTurn = true;
    PlayEffect(morpionsnd_win[1]);
}

void Morpion_Click(short n) {
    // Negative cells are refused too: nothing outside the board may be written.
    if (!myTurn || n < 0 || n >= 9) {
        return;
    }
    MorpionCell& cell = morpionGameField[n];
    if (cell.owner != 0) {
        if (!IsSounding(snd_clickwrong)) {
            PlayEffect(snd_clickwrong);
        }
        return;
    }
    // The pig's click of a moment ago still sounds: the child waits for it to end.
    if (IsSounding(snd_clickmorpion)) {
        return;
    }
    PlayEffect(snd_clickmorpion);
    cell.scaleSpeed = kGrowSpeed;
    cell.owner = 1;
    myTurn = false;
}

bool Morpion_IsWinner(short who) {
    for (const auto& line : kLines) {
        if (morpionGameField[line[0]].owner == who && morpionGameField[line[1]].owner == who &&
            morpionGameField[line[2]].owner == who) {
            return true;
        }
    }
    return false;
}

bool Morpion_IsGameOver() {
    for (const MorpionCell& cell : morpionGameField) {
        if (cell.owner == 0) {
            return false;
        }
    }
    PlayEffect(snd_clickwrong);
    return true;
}

void Morpion_PlayForPig() {
    if (Morpion_IsGameOver()) {
        return;
    }
    for (const MorpionCell& cell : morpionGameField) {
        if (cell.scaleSpeed != 0) {
            morpion::pigDelay = kPigWait;
            return;
        }
    }
    if (morpion::pigDelay > 0) {
        --morpion::pigDelay;
        return;
    }
    // A uniformly random free cell: the pig neither completes its lines nor blocks the child's.
    short n;
    do {
        n = static_cast<short>(pikoro::rand() % 9);
    } while (morpionGameField[n].owner != 0);
    morpionGameField[n].owner = 2;
    morpionGameField[n].scaleSpeed = kGrowSpeed;
    PlayEffect(snd_clickmorpion);
    myTurn = true;
}

bool Morpion_DoTheWinnerEffect() {
    // The child's win is tested first, so a ninth-cell line is a win and not a draw.
    if (Morpion_IsWinner(1)) {
        PlayEffect(morpionsnd_win[1]);
        for (MorpionCell& cell : morpionGameField) {
            if (cell.owner == 2) {
                cell.scaleSpeed = -0.02f;
            }
        }
        return true;
    }
    if (Morpion_IsWinner(2)) {
        PlayEffect(morpionsnd_win[0]);
        for (MorpionCell& cell : morpionGameField) {
            if (cell.owner == 1) {
                cell.scaleSpeed = -0.01f;
            }
        }
        return true;
    }
    return Morpion_IsGameOver();
}

void Taquin_AnimateAnimal(short n) {
    MorpionCell& cell = morpionGameField[n];
    cell.phase += 0.05f;
    if (cell.phase > 6.28f) {
        cell.phase = 0;
    }
    cell.scale += cell.scaleSpeed;
    if (cell.scaleSpeed > 0) {
        cell.alpha += 0.11f;
        if (cell.alpha > 1) {
            cell.alpha = 1;
        }
        if (cell.scale >= 0.8f) {
            cell.alpha = 1;
            cell.scale = 0.8f;
            cell.scaleSpeed = 0;
        }
    } else if (cell.scaleSpeed < 0) {
        cell.alpha -= 0.11f;
        if (cell.alpha < 0) {
            cell.alpha = 0;
        }
        if (cell.scale <= 0) {
            cell.alpha = 0;
            cell.scale = 0;
            cell.scaleSpeed = 0;
        }
    }
}

void Morpion_Choices(std::vector<ScanChoice>& choices) {
    if (!myTurn || morpion::endCountdown > 0 || morpion::matchOver) {
        return;
    }
    for (int n = 0; n < 9; ++n) {
        if (morpionGameField[n].owner == 0) {
            const int left = kMorpionGridLeft + kMorpionCellSize * (n / 3);
            const int top = kMorpionGridTop + kMorpionCellSize * (n % 3);
            choices.push_back(
                ChoiceAround(left, top, left + kMorpionCellSize, top + kMorpionCellSize));
        }
    }
}
