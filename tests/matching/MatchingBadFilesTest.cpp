// Matching with each of its files missing, empty, cut short or replaced by random bytes, in a
// scratch copy of the data folder, the music on: without its background the game refuses to
// start and creates no sound; without any other file it plays a whole puzzle into the next.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/Paths.h"
#include "support/ScreenHarness.h"
#include "support/SpoiltData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drags every animal onto the first free silhouette of its kind, one drag per three frames.
void PlaceEveryAnimal() {
    for (MatchShape& animal : shapes) {
        int k = 0;
        while (k < 5 && (destshapes[k].done || destshapes[k].animal != animal.animal)) {
            ++k;
        }
        ASSERT_LT(k, 5);
        screen::SetInput(static_cast<int>(animal.x) + 64, static_cast<int>(animal.y) + 64, true);
        screen::RunFrames(1);
        screen::SetInput(static_cast<int>(destshapes[k].x) + 75,
                         static_cast<int>(destshapes[k].y) + 90, true);
        screen::RunFrames(1);
        screen::SetInput(0, 0, false);
        screen::RunFrames(1);
    }
}

} // namespace

TEST(MatchingBadFiles, WithoutItsBackgroundItRefusesToStartAndOtherwiseItPlays) {
    const char* files[] = {"gfx/memory/logo.tga",       "gfx/memory/back.tga",
                           "gfx/musicgame/animals.tga", "gfx/musicgame/animalsmask.tga",
                           "audio/click2.ogg",          "audio/bon.ogg",
                           "audio/ingame03.ogg"};
    spoilt::ScratchData data("matching");
    SetResourceBase(data.Base().c_str());
    bMUSIC = true;
    for (const char* file : files) {
        for (spoilt::Damage damage : spoilt::AllDamage()) {
            const std::string name = std::string(file) + ", " + spoilt::Name(damage);
            data.Spoil(file, damage);
            matching::draggedShape = -1;
            matching::_wonGame = 0;
            gameIdleFunc = nullptr;
            screen::SetInput(0, 0, false);
            if (std::string(file) == "gfx/memory/back.tga") {
                EXPECT_FALSE(Matching_Init()) << name;
                EXPECT_EQ(gameIdleFunc, nullptr) << name;
                EXPECT_EQ(snd_ClickDepose, nullptr) << name;
                EXPECT_EQ(snd_wonMatching, nullptr) << name;
                Matching_Free();
                EXPECT_EQ(surf_animalsMatching, nullptr) << name;
                continue;
            }
            ASSERT_TRUE(Matching_Init()) << name;
            EXPECT_EQ(gameIdleFunc, &Matching_Go) << name;
            screen::RunFrames(20);
            PlaceEveryAnimal();
            EXPECT_GE(matching::_wonGame, 5) << name;
            screen::RunFrames(45);
            EXPECT_EQ(matching::_wonGame, 0) << name << ": a new puzzle";
            Matching_Free();
            EXPECT_EQ(snd_Music, nullptr);
        }
    }
    bMUSIC = false;
    data.Restore();
    SetResourceBase(PIKORO_BUILD_DIR);
}
