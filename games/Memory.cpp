// Memory's screen: loading and releasing its pictures and sounds, one frame of the game, and the
// drawing of the jigsaw, the cards and the final flower.
#include "games/Memory.h"
#include "games/MemoryState.h"

#include "games/PuzzlePieces.h"
#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <iterator>

Surface* surf_fondMemory = nullptr;
Surface* surf_cartes = nullptr;
Surface* surf_logoMemory = nullptr;
Surface* surf_blocsMemory = nullptr;
Surface* surf_misterflower = nullptr;
Sound* snd_mClick[2] = {nullptr, nullptr};
Sound* snd_mgagne[2] = {nullptr, nullptr};

namespace {
// The background and the jigsaw first: without either the game does not start.
const GameFile kFiles[] = {
    RequiredPicture(&surf_fondMemory, "data\\gfx\\memory\\back.tga", true),
    RequiredPicture(&surf_blocsMemory, "data\\gfx\\musicgame\\puzzles.tga"),
    Picture(&surf_cartes, "data\\gfx\\memory\\cartes.tga"),
    Picture(&surf_logoMemory, "data\\gfx\\memory\\logo.tga"),
    Picture(&surf_misterflower, "data\\gfx\\mistery.tga"),
    // Effects at volume 70, the same as loading them at 100 and setting 70.
    Effect(&snd_mClick[0], "data\\audio\\click1.ogg"),
    Effect(&snd_mClick[1], "data\\audio\\click2.ogg"),
    Effect(&snd_mgagne[0], "data\\audio\\bon.ogg"),
    Effect(&snd_mgagne[1], "data\\audio\\bonslide.ogg"),
    SlotMusic("data\\audio\\ingame03.ogg", 60),
};
} // namespace

const GameFileList kMemoryFiles = ListOf(kFiles);

namespace {

constexpr int kCardSide = 80;
constexpr int kFacesPerRow = 3;
constexpr float kPulseStep = 0.1f;
constexpr float kFullTurn = 6.28f;

// The jigsaw, piece by piece; a matched card's piece faded to its alpha, hidden once it is 0.
void DrawPieces() {
    for (int i = 0; i < kMemoryCardCount; ++i) {
        const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
        const MemoryPoint at = Memory_PieceAt(i);
        const MemoryCard& c = card[i];
        if (c.state != kCardMatched) {
            DrawPuzzlePiece(surf_blocsMemory, piece, at.x, at.y);
            continue;
        }
        if (c.alpha > 0) {
            SetDrawColor(1, 1, 1, c.alpha);
            DrawPuzzlePiece(surf_blocsMemory, piece, at.x, at.y);
            SetDrawColor(1, 1, 1, 1);
        }
    }
}

// Where card i's face lies on its piece: its top-left corner before dy, and dy.
struct FacePlace {
    int fx, fy;
    int dy;
};

FacePlace FaceOf(int i) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    const MemoryPoint anchor = Memory_CardAnchor(i);
    return {anchor.x + (PieceWidth(piece) - kCardSide) / 2,
            anchor.y + (PieceHeight(piece) - kCardSide) / 2, piece.dy};
}

// The face of a turned or matched card: pulsing under the mouse, swelling as it fades.
void DrawFace(const MemoryCard& c, const FacePlace& place, int mx, int my, float pulse) {
    const float left = static_cast<float>(kCardSide * (c.value % kFacesPerRow));
    const float top = static_cast<float>(kCardSide * (c.value / kFacesPerRow));
    const auto x = static_cast<int16_t>(place.fx);
    const auto y = static_cast<int16_t>(place.fy + place.dy);
    if (c.alpha == 1) {
        if (mx > x && mx < x + kCardSide && my > y && my < y + kCardSide) {
            surf_cartes->DrawSprite(left, top, left + kCardSide, top + kCardSide, x, y, 0, pulse,
                                    1);
        } else {
            surf_cartes->Blit(left, top, left + kCardSide, top + kCardSide, x, y);
        }
    } else if (c.alpha > 0 && c.alpha < 1) {
        surf_cartes->DrawSprite(left, top, left + kCardSide, top + kCardSide, x, y, 0,
                                1 + (1 - c.alpha) / 2, c.alpha);
    }
}

} // namespace

int Memory_Init() {
    if (!LoadGameFiles(kMemoryFiles)) {
        return 0;
    }
    Memory_InitCards();
    gameIdleFunc = Memory_Go;
    return 1;
}

void Memory_Go() {
    const TurnInput turn = ReadTurnInput();
    memory::fondAngle += 0.12f;
    if (memory::fondAngle >= 360) {
        memory::fondAngle = 0;
    }
    if (turn.escape) {
        LeaveForMenu(Memory_Free);
        return;
    }
    // Polled: a held F4 deals anew every frame, and nothing is drawn meanwhile.
    if (turn.f4) {
        Memory_InitCards();
        return;
    }
    Memory_StepStatus();
    DrawTurningBackground(surf_fondMemory, memory::fondAngle);
    const float progress = memory::winProgress;
    if (progress > 0) {
        surf_misterflower->DrawSprite(0, 0, surf_misterflower->width, surf_misterflower->height,
                                      200, 200, 360 * progress, 5 * progress, 1 - progress);
    }
    Memory_FadeMatchedCards();
    DrawPieces();
    surf_logoMemory->Blit(0, 0, surf_logoMemory->width, surf_logoMemory->height, 438, 0);
    Memory_AfficheFlowers(turn);
}

void Memory_AfficheFlowers(const TurnInput& turn) {
    memory::pulsePhase += kPulseStep;
    if (memory::pulsePhase > kFullTurn) {
        memory::pulsePhase = 0;
    }
    const float w = surf_misterflower->width;
    const float h = surf_misterflower->height;
    MemoryCard before[kMemoryCardCount];
    std::copy(std::begin(card), std::end(card), before);
    const short clicked = Memory_TakeClick(turn, w, h);
    const int mx = turn.pointerX;
    const int my = turn.pointerY;
    const float pulse = 1 + 0.1f * std::cos(memory::pulsePhase);
    for (int i = 0; i < kMemoryCardCount; ++i) {
        // A click that hides a wrong pair shows it from the clicked card on: the cards before
        // it keep, for this frame, the look they had before the click.
        const MemoryCard& c = i < clicked ? before[i] : card[i];
        if (c.state == kCardFaceUp || c.state == kCardMatched) {
            DrawFace(c, FaceOf(i), mx, my, pulse);
        } else if (c.state == kCardFaceDown) {
            const MemoryBack back = Memory_BackAt(i, w, h);
            const auto x = static_cast<int16_t>(back.left + 2);
            const auto y = static_cast<int16_t>(back.top);
            // The hover area of a back ends 2 pixels above its click area.
            if (Memory_IsOverBack(i, mx, my, w, h) && my < back.top + h - 2) {
                surf_misterflower->DrawSprite(0, 0, w, h, x, y, 0, pulse, 1);
            } else {
                surf_misterflower->Blit(0, 0, w, h, x, y);
            }
        }
    }
}

void Memory_Free() { ReleaseGameFiles(kMemoryFiles); }
