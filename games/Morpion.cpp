// Morpion's screen: loading and releasing its pictures and sounds, one frame of the game, and the
// drawing of the grid and the animals.
#include "games/Morpion.h"
#include "games/MorpionState.h"

#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"

#include <cmath>

Surface* surf_morpionFond = nullptr;
Surface* surf_logomorpion = nullptr;
Surface* surf_morpanimals = nullptr;
Surface* surf_cornerMascot = nullptr;
Surface* surf_corner = nullptr;
Sound* morpionmusic = nullptr;
Sound* snd_clickmorpion = nullptr;
Sound* snd_clickwrong = nullptr;
Sound* morpionsnd_win[2] = {nullptr, nullptr};

namespace {
const GameFile kFiles[] = {
    Picture(&surf_morpionFond, "data\\gfx\\backstars.tga", true),
    Picture(&surf_logomorpion, "data\\gfx\\sliceg\\slicemenu.tga"),
    Picture(&surf_morpanimals, "data\\gfx\\musicgame\\animals.tga"),
    Picture(&surf_cornerMascot, "data\\gfx\\taquin\\cornerdog.tga"),
    Picture(&surf_corner, "data\\gfx\\taquin\\corner.tga"),
    // Silent when the launcher's "No music" box is checked; the effects play either way.
    Music(&morpionmusic, "data\\audio\\ingame03.ogg"),
    Effect(&snd_clickmorpion, "data\\audio\\click1.ogg"),
    Effect(&snd_clickwrong, "data\\audio\\gagnebloc.ogg"),
    Effect(&morpionsnd_win[0], "data\\audio\\win.ogg"),
    Effect(&morpionsnd_win[1], "data\\audio\\memorygagne.ogg"),
};
} // namespace

const GameFileList kMorpionFiles = ListOf(kFiles);

namespace {

constexpr short kEndPause = 250;
constexpr short kFadeFrames = 80;

// One grid line: a 1-pixel white rectangle and its opacity.
struct GridLine {
    float left, top, right, bottom, alpha;
};

// The outer lines are exact, the inner ones overshoot as if drawn by hand; verticals first.
constexpr GridLine kGrid[8] = {
    {260, 90, 261, 390, 0.9f},  {360, 78, 361, 405, 0.7f},  {460, 85, 461, 399, 0.7f},
    {560, 90, 561, 390, 0.9f},  {260, 90, 560, 91, 0.9f},   {248, 190, 567, 191, 0.7f},
    {242, 290, 572, 291, 0.7f}, {260, 390, 560, 391, 0.9f},
};

// The end-of-match pause: counts down, starts the next match at its end, fades everything in its
// last frames.
void RunEndPause() {
    --morpion::endCountdown;
    if (morpion::endCountdown <= 0) {
        morpion::matchOver = false;
        Morpion_Reset();
    }
    if (morpion::endCountdown <= kFadeFrames) {
        for (MorpionCell& cell : morpionGameField) {
            cell.alpha -= 0.015f;
            if (cell.alpha < 0) {
                cell.alpha = 0;
            }
        }
    }
}

// The pig's turn, then the child's click on the cell strictly inside which the pointer lies.
void PlayTurn(const TurnInput& turn) {
    const int16_t x = turn.pointerX;
    const int16_t y = turn.pointerY;
    const bool button = turn.button;
    if (!myTurn) {
        Morpion_PlayForPig();
    }
    short n = 0;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r, ++n) {
            const int left = kMorpionGridLeft + kMorpionCellSize * c;
            const int top = kMorpionGridTop + kMorpionCellSize * r;
            if (button && x > left && x < left + kMorpionCellSize && y > top &&
                y < top + kMorpionCellSize) {
                Morpion_Click(n);
            }
        }
    }
}

} // namespace

int Morpion_Init() {
    LoadGameFiles(kMorpionFiles);
    morpionmusic->PlayStream(true);
    morpionmusic->SetVolume(60);
    Morpion_Reset();
    gameIdleFunc = Morpion_Go;
    return 1;
}

void Morpion_Go() {
    const TurnInput turn = ReadTurnInput();
    ResetView();
    morpion::fondAngle += 0.02f;
    if (morpion::fondAngle > 360) {
        morpion::fondAngle = 0;
    }
    DrawTurningBackground(surf_morpionFond, morpion::fondAngle);
    surf_logomorpion->Blit(0, 0, 200, 250, 0, 0);
    DrawCornerMascot(surf_corner, surf_cornerMascot, morpion::mascotPhase);

    if (turn.escape) {
        LeaveForMenu(Morpion_Free);
        return;
    }
    // Polled, not edge-triggered: a held F4 restarts the match every frame.
    if (turn.f4) {
        Morpion_Reset();
        return;
    }

    Taquin_AfficheAnimals();
    if (morpion::endCountdown > 0) {
        RunEndPause();
        return;
    }
    if (Morpion_DoTheWinnerEffect() && !morpion::matchOver) {
        morpion::matchOver = true;
        morpion::endCountdown = kEndPause;
        return;
    }
    PlayTurn(turn);
}

void Morpion_Free() { ReleaseGameFiles(kMorpionFiles); }

void Taquin_AfficheAnimals() {
    for (const GridLine& line : kGrid) {
        FillRect(line.left, line.top, line.right, line.bottom, 1, 1, 1, line.alpha);
    }
    short n = 0;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r, ++n) {
            Taquin_AnimateAnimal(n);
            const MorpionCell& cell = morpionGameField[n];
            if ((cell.owner != 1 && cell.owner != 2) || !surf_morpanimals) {
                continue;
            }
            // The dog is the first animal of the row, the pig the second.
            const float left = cell.owner == 1 ? 0.0f : 128.0f;
            surf_morpanimals->DrawSprite(
                left, 0, left + 128, 128,
                static_cast<int16_t>(kMorpionGridLeft - kMorpionAnimalOverhang +
                                     kMorpionCellSize * c),
                static_cast<int16_t>(kMorpionGridTop - kMorpionAnimalOverhang +
                                     kMorpionCellSize * r),
                20 * std::cos(cell.phase), cell.scale, cell.alpha);
        }
    }
}
