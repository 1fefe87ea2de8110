// BlocGame's screen: loading and releasing its pictures and sounds, one frame of the game, and
// the drawing of the backgrounds, the side decorations and the blocks.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"

#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <cmath>

Surface* surf_fondbloc = nullptr;
Surface* surf_blocs = nullptr;
Surface* surf_puzzlepiece = nullptr;
Surface* surf_select = nullptr;
Sound* snd_Click[2] = {nullptr, nullptr};
Sound* snd_gagne = nullptr;

using blocgame::blocFondScroll;
using blocgame::blocPrevButton;
using blocgame::blocPuzzleScroll;

namespace {

constexpr int kBlocWidth = 82;
constexpr int kBlocHeight = 83;
constexpr float kFullTurn = 6.28f;
constexpr int kEffectVolume = 70;
constexpr int kMusicVolume = 30;

// Without the background or the animals the game does not start. The effects are loaded at
// full volume, then played at the game's effect volume.
const GameFile kFiles[] = {
    Picture(&surf_puzzlepiece, "data\\gfx\\musicgame\\puzzles.tga"),
    RequiredPicture(&surf_fondbloc, "data\\gfx\\blocgame\\bcks.tga", true),
    Picture(&surf_select, "data\\gfx\\blocgame\\select.tga"),
    RequiredPicture(&surf_blocs, "data\\gfx\\blocgame\\animals.tga"),
    Effect(&snd_Click[0], "data\\audio\\click1.ogg", 100, kEffectVolume),
    Effect(&snd_Click[1], "data\\audio\\click2.ogg", 100, kEffectVolume),
    Effect(&snd_gagne, "data\\audio\\gagnebloc.ogg", 100, kEffectVolume),
    SlotMusic("data\\audio\\ingame02.ogg", kMusicVolume),
};

// The background tile, scrolling up a quarter pixel a frame and repeating every 512 pixels.
void DrawScrollingBackground() {
    blocFondScroll -= 0.25f;
    if (blocFondScroll <= -512) {
        blocFondScroll = 0;
    }
    surf_fondbloc->DrawTiledRotated(0, static_cast<int16_t>(blocFondScroll), 1024, 1024, 2, 0);
}

// One block of a moving row: its sway, the click on it, its frame when picked, the animal.
void DrawBloc(short line, short index, Bloc& bloc, int16_t mouseX, int16_t mouseY, bool click) {
    bloc.phase += bloc.phaseSpeed;
    if (bloc.phase > kFullTurn) {
        bloc.phase = 0;
    }
    const int bx = bloc.x;
    const int by = static_cast<int>(wholeGameBlocs.lines[line].y);
    // The hit box includes its edges.
    if (click && bx <= mouseX && mouseX <= bx + kBlocWidth && by <= mouseY &&
        mouseY <= by + kBlocHeight && bloc.fade == 1) {
        BlocGame_SelectBloc(line, index);
    }
    if (bloc.selected) {
        surf_select->Blit(0, 0, surf_select->width, surf_select->height,
                          static_cast<int16_t>(bx - 4), static_cast<int16_t>(by));
    }
    const float left = static_cast<float>((bloc.kind % 7) * 84 + 9);
    const float top = static_cast<float>((bloc.kind / 7) * 83 + 2);
    const float sway = bloc.swing * std::sin(bloc.phase);
    // A matched block spins away as it fades.
    const float angle = bloc.fade == 1 ? sway : 100 * bloc.fade + sway;
    surf_blocs->DrawSprite(left, top, left + kBlocWidth, top + kBlocHeight,
                           static_cast<int16_t>(bx), static_cast<int16_t>(by), angle, 1, bloc.fade);
}

} // namespace

const GameFileList kBlocGameFiles = ListOf(kFiles);

bool BlocGame_Init() {
    if (!LoadGameFiles(kBlocGameFiles)) {
        return false;
    }
    pikoro::srand(GetTicks());
    BlocGame_CreateGrid();
    gameIdleFunc = BlocGame_Go;
    return true;
}

void BlocGame_Go() {
    const TurnInput turn = ReadTurnInput();
    if (turn.escape) {
        LeaveForMenu(BlocGame_Free);
        return;
    }
    // Polled: a held F4 rebuilds the field at the first level every frame.
    if (turn.f4) {
        blocgame::curLevel = 0;
        BlocGame_CreateGrid();
        return;
    }
    DrawScrollingBackground();
    BlocGame_AffichePuzzleScroll();
    const float drift = BlocGame_GetScrollIncrement();
    const int16_t mouseX = turn.pointerX;
    const int16_t mouseY = turn.pointerY;
    const bool button = turn.button;
    const bool click = !button && blocPrevButton;
    BlocGame_CheckForPairs();
    for (short i = 0; i < BLOC_LINES; ++i) {
        BlocLine& row = wholeGameBlocs.lines[i];
        if (!row.moving) {
            continue;
        }
        row.y += drift;
        for (short j = 0; j < BLOCS_PER_LINE; ++j) {
            Bloc& bloc = row.blocs[j];
            if (bloc.kind >= 0 && bloc.kind < BLOC_NONE) {
                DrawBloc(i, j, bloc, mouseX, mouseY, click);
            }
        }
    }
    blocPrevButton = button;
}

void BlocGame_Free() { ReleaseGameFiles(kBlocGameFiles); }

void BlocGame_AffichePuzzleScroll() {
    blocPuzzleScroll -= 0.5f;
    if (blocPuzzleScroll <= -272) {
        blocPuzzleScroll = 0;
    }
    for (int i = 0; i < 6; ++i) {
        const int16_t y = static_cast<int16_t>(static_cast<int>(blocPuzzleScroll) + 136 * i);
        // Tall pieces, alternately the two shapes.
        const bool even = i % 2 == 0;
        const float left = even ? 157 : 1;
        const float top = even ? 120 : 0;
        const float right = even ? 256 : 99;
        const float bottom = even ? 256 : 136;
        surf_puzzlepiece->Blit(left, top, right, bottom, -60, y);
        surf_puzzlepiece->Blit(left, top, right, bottom, 600, y);
    }
}

void BlocGame_Choices(std::vector<ScanChoice>& choices) {
    for (const BlocLine& row : wholeGameBlocs.lines) {
        const int top = static_cast<int>(row.y);
        if (!row.moving || top + kBlocHeight <= 0 || top >= 480) {
            continue;
        }
        for (const Bloc& bloc : row.blocs) {
            if (bloc.kind >= 0 && bloc.kind < BLOC_NONE && bloc.fade == 1) {
                choices.push_back(
                    ChoiceAround(bloc.x, top, bloc.x + kBlocWidth, top + kBlocHeight));
            }
        }
    }
}
