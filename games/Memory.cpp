// Memory's screen: loading and releasing its pictures and sounds, one frame of the game, and the
// drawing of the jigsaw, the cards and the final flower.
#include "games/Memory.h"
#include "games/MemoryState.h"

#include "games/PuzzlePieces.h"
#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/Input.h"
#include "sound/Sound.h"

#include <cmath>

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
constexpr float kFadeStep = 0.02f;
constexpr float kPulseStep = 0.1f;
constexpr float kFullTurn = 6.28f;

// The jigsaw, piece by piece; a matched card's piece fades out a little more every frame.
void DrawPieces() {
    for (int i = 0; i < kMemoryCardCount; ++i) {
        const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
        const MemoryPoint at = Memory_PieceAt(i);
        MemoryCard& c = card[i];
        if (c.state != kCardMatched) {
            DrawPuzzlePiece(surf_blocsMemory, piece, at.x, at.y);
            continue;
        }
        // Not clamped: the alpha goes on falling below 0 while the piece stays hidden.
        c.alpha -= kFadeStep;
        if (c.alpha > 0) {
            SetDrawColor(1, 1, 1, c.alpha);
            DrawPuzzlePiece(surf_blocsMemory, piece, at.x, at.y);
            SetDrawColor(1, 1, 1, 1);
        }
    }
}

// Where card i's face and back lie on its piece.
struct CardPlace {
    int fx, fy; // the face's top-left corner, before dy
    int bx, by; // the back's centring point, before dy and the 2-pixel nudge
    int dy;
};

CardPlace PlaceOf(int i, float backWidth, float backHeight) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    const MemoryPoint anchor = Memory_CardAnchor(i);
    const int pw = PieceWidth(piece);
    const int ph = PieceHeight(piece);
    CardPlace place;
    place.fx = anchor.x + (pw - kCardSide) / 2;
    place.fy = anchor.y + (ph - kCardSide) / 2;
    place.bx = static_cast<int>(anchor.x + (pw - backWidth) * 0.5f);
    place.by = static_cast<int>(anchor.y + (ph - backHeight) * 0.5f);
    place.dy = piece.dy;
    return place;
}

// The face of a turned or matched card: pulsing under the mouse, swelling as it fades.
void DrawFace(const MemoryCard& c, const CardPlace& place, int mx, int my, float pulse) {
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
    memory::fondAngle += 0.12f;
    if (memory::fondAngle >= 360) {
        memory::fondAngle = 0;
    }
    if (IsLeaveKeyDown()) {
        LeaveForMenu(Memory_Free);
        return;
    }
    // Polled: a held F4 deals anew every frame, and nothing is drawn meanwhile.
    if (IsRestartKeyDown()) {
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
    DrawPieces();
    surf_logoMemory->Blit(0, 0, surf_logoMemory->width, surf_logoMemory->height, 438, 0);
    Memory_AfficheFlowers();
}

void Memory_AfficheFlowers() {
    memory::pulsePhase += kPulseStep;
    if (memory::pulsePhase > kFullTurn) {
        memory::pulsePhase = 0;
    }
    const bool button = IsMouseButtonDown();
    const int mx = GetMouseX();
    const int my = GetMouseY();
    const float pulse = 1 + 0.1f * std::cos(memory::pulsePhase);
    const float w = surf_misterflower->width;
    const float h = surf_misterflower->height;
    for (int i = 0; i < kMemoryCardCount; ++i) {
        const CardPlace place = PlaceOf(i, w, h);
        const int backTop = place.by + place.dy;
        const bool overBack =
            mx > place.bx && mx < place.bx + w && my > backTop && my < backTop + h;
        // One click per press: the first card under a fresh press uses it up, turned or not.
        if (card[i].state != kCardMatched && overBack && button && !memory::wasButtonDown) {
            memory::wasButtonDown = true;
            if (card[i].state == kCardFaceDown) {
                Memory_PlayTurnClick();
                Memory_ShowCard(static_cast<short>(i));
            }
        }
        const MemoryCard& c = card[i];
        if (c.state == kCardFaceUp || c.state == kCardMatched) {
            DrawFace(c, place, mx, my, pulse);
        } else if (c.state == kCardFaceDown) {
            const auto x = static_cast<int16_t>(place.bx + 2);
            const auto y = static_cast<int16_t>(backTop);
            // The hover area of a back ends 2 pixels above its click area.
            if (overBack && my < backTop + h - 2) {
                surf_misterflower->DrawSprite(0, 0, w, h, x, y, 0, pulse, 1);
            } else {
                surf_misterflower->Blit(0, 0, w, h, x, y);
            }
        }
    }
    memory::wasButtonDown = button;
}

void Memory_Free() { ReleaseGameFiles(kMemoryFiles); }
