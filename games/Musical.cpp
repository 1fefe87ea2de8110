// Musical's screen: loading and releasing its pictures and sounds, one frame of the game, and the
// drawing of the animals and the answer line.
#include "games/Musical.h"
#include "games/MusicalState.h"

#include "games/PuzzlePieces.h"
#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "sound/Sound.h"

#include <cmath>

// Loads the pictures and sounds of a note-guessing game, installs its frame function and draws the
// background, the row of animals and the answer line. Musical_Go reads the input, handles leaving
// and restarting, draws the scene and then hands the same input to Musical_RunState, so what that
// step changes shows in the next frame. The spin, fade and scroll values in the musical namespace,
// with curPuzzleScroll and dicteeState, link the rules to the drawing. They outlive a visit, which
// is why leaving resets the spin and the scroll.
Surface* surf_musicalFond = nullptr;
Surface* surf_animusic = nullptr;
Surface* surf_puzzles = nullptr;
Surface* surf_musicfleche = nullptr;
Surface* surf_musiclogo = nullptr;
Surface* surf_flower = nullptr;
Sound* snd_bon = nullptr;
Sound* snd_mauvais = nullptr;
Sound* snd_Whizz = nullptr;

namespace {
const GameFile kFiles[] = {
    Picture(&surf_musicalFond, "data\\gfx\\musicgame\\bkzik.tga", true),
    Picture(&surf_animusic, "data\\gfx\\musicgame\\animals.tga"),
    Picture(&surf_puzzles, "data\\gfx\\musicgame\\puzzles.tga"),
    Picture(&surf_musicfleche, "data\\gfx\\musicgame\\musicfleche.tga"),
    Picture(&surf_musiclogo, "data\\gfx\\musicgame\\musiclogo.tga"),
    Picture(&surf_flower, "data\\gfx\\mistery.tga"),
    // The animals' calls, in note order.
    Effect(&aniNote[0].sound, aniNote[0].soundPath),
    Effect(&aniNote[1].sound, aniNote[1].soundPath),
    Effect(&aniNote[2].sound, aniNote[2].soundPath),
    Effect(&aniNote[3].sound, aniNote[3].soundPath),
    Effect(&aniNote[4].sound, aniNote[4].soundPath),
    Effect(&snd_bon, "data\\audio\\click1.ogg", 100),
    Effect(&snd_mauvais, "data\\audio\\mauvais.ogg"),
    Effect(&snd_Whizz, "data\\audio\\bon.ogg"),
    SlotMusic("data\\audio\\ingame01.ogg", 60),
};
// The calls are listed one by one above, so changing the number of animals stops the build here
// until the list is adapted.
static_assert(kAnimalCount == 5, "one call per animal in the table");
} // namespace

const GameFileList kMusicalFiles = ListOf(kFiles);

namespace {

constexpr float kAnimalSide = 128;
constexpr int16_t kLineTop = 350;
constexpr float kFullTurn = 6.28f;

// The whole of a surface at (x, y).
void BlitWhole(Surface* surface, int16_t x, int16_t y) {
    surface->Blit(0, 0, surface->width, surface->height, x, y);
}

void DrawPiece(const LinePiece& piece) {
    const PuzzlePiece& shape = puzzlePieces[piece.shape];
    // kLineTop is the common top of the line and dy shifts a shape from it: a dy of -10 draws at
    // 340.
    DrawPuzzlePiece(surf_puzzles, shape, piece.x, static_cast<int16_t>(kLineTop + shape.dy));
}

int WidthOf(const LinePiece& piece) { return PieceWidth(puzzlePieces[piece.shape]); }

// Animal `note`'s picture, top-left corner at (x, y).
void DrawAnimal(int note, int16_t x, int16_t y, float angle, float scale, float alpha) {
    // The pictures stand side by side in one surface, so index 2 takes the columns from 256 to
    // 384.
    const float left = kAnimalSide * static_cast<float>(aniNote[note].index);
    surf_animusic->DrawSprite(left, 0, left + kAnimalSide, kAnimalSide, x, y, angle, scale, alpha);
}

// The five animals: rocking gently, or spinning (in alternate directions after a wrong answer).
void DrawAnimals() {
    for (int n = 0; n < kAnimalCount; ++n) {
        AniNote& animal = aniNote[n];
        float angle = musical::spinAngle;
        float alpha = musical::animalsAlpha;
        // An angle of exactly 0 means at rest. The animals then rock up to 16 either way, about
        // 157 frames a cycle, and are opaque whatever animalsAlpha holds. During a spin phase
        // stands still, so the rocking resumes where it stopped.
        if (musical::spinAngle == 0) {
            animal.phase += 0.04f;
            if (animal.phase >= kFullTurn) {
                animal.phase = 0;
            }
            angle = 16 * std::sin(animal.phase);
            alpha = 1;
        } else if (dicteeState == kDicteeWrong && n % 2 == 0) {
            angle = -musical::spinAngle;
        }
        DrawAnimal(n, static_cast<int16_t>(126 * n), 155, angle, animal.scale, alpha);
    }
}

} // namespace

void Musical_Init() {
    LoadGameFiles(kMusicalFiles);
    Musical_ResetDictee();
    dicteeState = kDicteeNewNote;
    // Installed after loading, because Musical_Go draws from these surfaces on its first frame.
    gameIdleFunc = Musical_Go;
}

void Musical_Go() {
    const TurnInput turn = ReadTurnInput();
    if (turn.escape) {
        // A spin or scroll left running would still be there at the next visit, since Musical_Init
        // does not set these values itself. Returning right after LeaveForMenu keeps the rest of
        // the frame away from pictures that Musical_Free releases.
        musical::spinAngle = 0;
        musical::spinSpeed = 0;
        musical::animalsAlpha = 1;
        curPuzzleScroll = 0;
        musical::scrollSpeed = 0;
        LeaveForMenu(Musical_Free);
        return;
    }
    // Polled: a held F4 empties the dictation every frame. The line keeps its offset.
    if (turn.f4) {
        // With an angle other than 0 DrawAnimals would go on showing the spin, so it is cleared
        // along with the dictation. The frame ends here without drawing.
        musical::spinAngle = 0;
        musical::spinSpeed = 0;
        musical::animalsAlpha = 1;
        Musical_ResetDictee();
        return;
    }
    ResetView();
    // No wrap-around: the angle grows for as long as the game runs.
    musical::fondAngle += 0.1f;
    DrawTurningBackground(surf_musicalFond, musical::fondAngle);
    BlitWhole(surf_musiclogo, 0, 0);
    Musical_AffichePuzzleLine(curPuzzleScroll);
    // Comes before DrawAnimals, so a change to an animal shows in the same frame.
    for (short n = 0; n < kAnimalCount; ++n) {
        Musical_AnimateAnimal(n);
    }
    DrawAnimals();
    BlitWhole(surf_musicfleche, 265, 270);
    Musical_RunState(turn);
}

// Musical_LayOutLine sorts the visible pieces into two groups: those ahead get a flower that hides
// the note, those behind show the animal of their note. The first piece ahead is marked by a
// flower pulsing between 0.9 and 1.1 of its size, about 79 frames a cycle.
void Musical_AffichePuzzleLine(short scroll) {
    musical::linePhase += 0.08f;
    if (musical::linePhase > kFullTurn) {
        musical::linePhase = 0;
    }
    AnswerLine line;
    Musical_LayOutLine(scroll, line);
    const int halfFlower = static_cast<int>(surf_flower->width) / 2;
    for (int i = 0; i < line.aheadCount; ++i) {
        const LinePiece& piece = line.ahead[i];
        DrawPiece(piece);
        // Centres the flower on the piece, 3 pixels to the right: a piece at 200, 100 wide, with a
        // flower 60 wide gives 200 + 3 + 50 - 30 = 223.
        const auto x = static_cast<int16_t>(piece.x + 3 + WidthOf(piece) / 2 - halfFlower);
        if (i == 0) {
            surf_flower->DrawSprite(0, 0, surf_flower->width, surf_flower->height, x, 360, 0,
                                    1 + 0.1f * std::cos(musical::linePhase), 1);
        } else {
            BlitWhole(surf_flower, x, 360);
        }
    }
    for (int i = 0; i < line.behindCount; ++i) {
        const LinePiece& piece = line.behind[i];
        DrawPiece(piece);
        // place is the piece's index in the dictation; a place without a note keeps its bare
        // piece.
        const int note = dictee[piece.place];
        if (note != kNoNote) {
            // 64 is half the side of an animal's picture before scaling, so a piece at 200, 100
            // wide, gives 186.
            DrawAnimal(note, static_cast<int16_t>(piece.x + WidthOf(piece) / 2 - 64), 335, 0, 0.7f,
                       1);
        }
    }
}

// Works from the same table as Musical_Init, so an entry added to kFiles is both loaded and
// released.
void Musical_Free() { ReleaseGameFiles(kMusicalFiles); }
