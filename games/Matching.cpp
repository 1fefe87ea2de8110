// Matching's screen: loading and releasing its pictures and sounds, and one frame of the game
// with the silhouettes, the animals, their flight home and the fades.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

Surface* surf_logoMatching = nullptr;
Surface* surf_fondMatching = nullptr;
Surface* surf_animalsMatching = nullptr;
Surface* surf_shapeMatching = nullptr;
Sound* snd_ClickDepose = nullptr;
Sound* snd_wonMatching = nullptr;

namespace {
// Without the background the game does not start.
const GameFile kFiles[] = {
    Picture(&surf_animalsMatching, "data\\gfx\\musicgame\\animals.tga"),
    Picture(&surf_logoMatching, "data\\gfx\\memory\\logo.tga"),
    Picture(&surf_shapeMatching, "data\\gfx\\musicgame\\animalsmask.tga"),
    RequiredPicture(&surf_fondMatching, "data\\gfx\\memory\\back.tga", true),
    Effect(&snd_ClickDepose, "data\\audio\\click2.ogg", 100),
    Effect(&snd_wonMatching, "data\\audio\\bon.ogg", 100),
    SlotMusic("data\\audio\\ingame03.ogg", 60),
};
} // namespace

const GameFileList kMatchingFiles = ListOf(kFiles);

namespace {

constexpr int kAnimalCount = 5;
constexpr float kFadeInStep = 0.05f;
constexpr float kFadeOutStep = 0.025f;
constexpr float kFlightStep = 0.085f;

// Draws the cell of animal from picture at the shape's corner, faded to alpha.
void DrawCell(Surface* picture, const MatchShape& shape, float alpha) {
    const AnimalCell cell = Matching_AnimalCell(shape.animal);
    picture->DrawSprite(cell.left, cell.top, cell.right, cell.bottom, static_cast<int16_t>(shape.x),
                        static_cast<int16_t>(shape.y), 0, 1, alpha);
}

// The won puzzle fades out with every silhouette showing its animal; at the end a new one.
void RunWonFade() {
    using namespace matching;
    for (const MatchShape& place : destshapes) {
        DrawCell(surf_animalsMatching, place, matchAlpha);
    }
    matchAlpha -= kFadeOutStep;
    if (matchAlpha <= 0) {
        matchAlpha = 0;
        _wonGame = 0;
        Matching_InitCards();
    }
}

// The silhouettes, a filled one as its animal; counts the filled ones and starts the won state
// when all five are.
void DrawSilhouettes() {
    using namespace matching;
    _wonGame = 0;
    for (const MatchShape& place : destshapes) {
        if (place.done) {
            ++_wonGame;
            DrawCell(surf_animalsMatching, place, matchAlpha);
        } else {
            DrawCell(surf_shapeMatching, place, matchAlpha);
        }
    }
    if (_wonGame >= kAnimalCount) {
        PlayEffect(snd_wonMatching);
        // The fade-out starts from full opacity in the next frame.
        matchAlpha = 1;
    }
}

// The animals not yet placed; one let go off its place flies home in a straight line, drawn
// opaque, recomputed from its flight even while picked up again.
void DrawAnimals() {
    for (MatchShape& animal : shapes) {
        if (animal.done) {
            continue;
        }
        if (animal.returnT <= 0) {
            DrawCell(surf_animalsMatching, animal, matching::matchAlpha);
            continue;
        }
        const float travelled = 1 - animal.returnT;
        animal.x = animal.dropX - travelled * (animal.dropX - animal.homeX);
        animal.y = animal.dropY - travelled * (animal.dropY - animal.homeY);
        const AnimalCell cell = Matching_AnimalCell(animal.animal);
        surf_animalsMatching->Blit(cell.left, cell.top, cell.right, cell.bottom,
                                   static_cast<int16_t>(animal.x), static_cast<int16_t>(animal.y));
        animal.returnT -= kFlightStep;
        if (animal.returnT <= 0) {
            animal.returnT = 0;
            animal.x = animal.homeX;
            animal.y = animal.homeY;
        }
    }
}

} // namespace

bool Matching_Init() {
    if (!LoadGameFiles(kMatchingFiles)) {
        return false;
    }
    pikoro::srand(GetMilliseconds());
    Matching_InitCards();
    gameIdleFunc = Matching_Go;
    return true;
}

void Matching_Go() {
    using namespace matching;
    const TurnInput turn = ReadTurnInput();
    matchFondAngle += 0.12f;
    if (matchFondAngle >= 360) {
        matchFondAngle = 0;
    }
    if (turn.escape) {
        LeaveForMenu(Matching_Free);
        return;
    }
    // A new puzzle at once, at the opacity reached; a held animal stays held.
    if (turn.f4) {
        Matching_InitCards();
        return;
    }
    DrawTurningBackground(surf_fondMatching, matchFondAngle);
    if (_wonGame >= kAnimalCount) {
        RunWonFade();
        return;
    }
    matchAlpha += kFadeInStep;
    if (matchAlpha > 1) {
        matchAlpha = 1;
    }
    // Once per animal left, so the animal picked up in a press frame jumps to the pointer at once.
    for (const MatchShape& animal : shapes) {
        if (!animal.done) {
            dragShape(turn);
        }
    }
    DrawSilhouettes();
    DrawAnimals();
}

void Matching_Free() { ReleaseGameFiles(kMatchingFiles); }
