// Taquin's screen: loading and releasing its pictures and sounds, and one frame of the game with
// the board, the child's click and the win display.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"

Surface* surf_logotaquin = nullptr;
Surface* surf_fondtaquin = nullptr;
Surface* surf_taquin = nullptr;
Surface* surf_winTaquin = nullptr;
Sound* music_Taquin = nullptr;
Sound* snd_clicktaquin = nullptr;
Sound* snd_taquingagne = nullptr;

namespace {
const GameFile kFiles[] = {
    Picture(&surf_logotaquin, "data\\gfx\\sliceg\\slicemenu.tga"),
    Picture(&surf_fondtaquin, "data\\gfx\\backstars.tga", true),
    Picture(&surf_taquin, "data\\gfx\\taquin\\taq1.tga"),
    Picture(&surf_winTaquin, "data\\gfx\\taquin\\taq1win.tga"),
    // Silent when the launcher's "No music" box is checked; the effects play either way.
    Music(&music_Taquin, "data\\audio\\ingame03.ogg"),
    Effect(&snd_clicktaquin, "data\\audio\\slide.ogg", 100, 40),
    Effect(&snd_taquingagne, "data\\audio\\memorygagne.ogg", 100, 70),
};
} // namespace

const GameFileList kTaquinFiles = ListOf(kFiles);

namespace {

constexpr short kHole = 8;
constexpr int32_t kWinFrames = 100;
constexpr float kWinZoomStep = 0.004f;
constexpr float kWinAlphaStep = 0.009f;

// Starts the win display: the fanfare and the solved picture at full size and opacity.
void StartWinDisplay() {
    taquinWinTimer = kWinFrames;
    PlayEffect(snd_taquingagne);
    taquinWinAngle = 0;
    taquinWinZoom = 1;
    taquinWinAlpha = 1;
}

// One frame of the win display; at its end a new, harder shuffle.
void RunWinDisplay() {
    --taquinWinTimer;
    taquinWinZoom -= kWinZoomStep;
    taquinWinAlpha -= kWinAlphaStep;
    if (taquinWinTimer == 0) {
        Taquin_resetGame();
    }
}

// The pieces, each clicked when the held button lies strictly inside it where it was just
// drawn; during the win display the solved picture over the board instead.
void DrawBoardAndClick(bool button, int16_t mouseX, int16_t mouseY) {
    const float pieceWidth = surf_taquin->width / 3;
    const float pieceHeight = surf_taquin->height / 3;
    for (short s = 0; s < 9; ++s) {
        const TaquinSlot& slot = JeuTaquin[s];
        if (slot.piece == kHole) {
            continue;
        }
        if (taquinWinTimer != 0) {
            // The first slot drawn is slot 0 when solved: the picture covers the board.
            surf_winTaquin->DrawSprite(0, 0, surf_winTaquin->width, surf_winTaquin->height, slot.x,
                                       slot.y, taquinWinAngle, 1 + (1 - taquinWinZoom),
                                       taquinWinAlpha);
            return;
        }
        surf_taquin->Blit(slot.srcX, slot.srcY, slot.srcX + pieceWidth, slot.srcY + pieceHeight,
                          slot.x, slot.y);
        // A held button counts every frame; nothing moves while another piece slides.
        if (button && slot.x < mouseX && mouseX < static_cast<int>(slot.x + pieceWidth) &&
            slot.y < mouseY && mouseY < static_cast<int>(slot.y + pieceHeight)) {
            Taquin_BougePiece(s, true);
        }
    }
}

} // namespace

bool Taquin_Init() {
    LoadGameFiles(kTaquinFiles);
    music_Taquin->PlayStream(true);
    music_Taquin->SetVolume(60);
    Taquin_resetGame();
    gameIdleFunc = Taquin_Go;
    return true;
}

void Taquin_Go() {
    const TurnInput turn = ReadTurnInput();
    taquinFondAngle += 0.1f;
    if (taquinFondAngle > 360) {
        taquinFondAngle = 0;
    }
    ResetView();
    DrawTurningBackground(surf_fondtaquin, taquinFondAngle);
    surf_logotaquin->Blit(0, 0, 200, 250, 0, 0);

    if (turn.escape) {
        LeaveForMenu(Taquin_Free);
        return;
    }
    // Back to the easiest shuffle; polled, so a held F4 shuffles anew every frame.
    if (turn.f4) {
        taquinDifficulty = 0;
        Taquin_resetGame();
        return;
    }

    if (Taquin_isGameWon() && taquinWinTimer == 0) {
        StartWinDisplay();
    }
    if (taquinWinTimer > 0) {
        RunWinDisplay();
    }
    Taquin_SlidePieces();
    DrawBoardAndClick(turn.button, turn.pointerX, turn.pointerY);
}

void Taquin_Free() { ReleaseGameFiles(kTaquinFiles); }
