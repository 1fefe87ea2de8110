// Matching with each of its files missing, empty, cut short or replaced by random bytes, in a
// scratch copy of the data folder, the music on: without its background the game refuses to
// start and creates no sound; without any other file it plays a whole puzzle into the next.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "support/ScratchData.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    const std::vector<std::string> files = {
        "data/gfx/memory/logo.tga",       "data/gfx/memory/back.tga",
        "data/gfx/musicgame/animals.tga", "data/gfx/musicgame/animalsmask.tga",
        "data/audio/click2.ogg",          "data/audio/bon.ogg",
        "data/audio/ingame03.ogg"};
    bMUSIC = true;
    const size_t runs = scratch::ForEachBrokenFile(
        "matching", files,
        [&](const std::string& file, const std::string& name, const std::vector<std::string>&) {
            matching::draggedShape = -1;
            matching::_wonGame = 0;
            gameIdleFunc = nullptr;
            screen::SetInput(0, 0, false);
            if (file == "data/gfx/memory/back.tga") {
                EXPECT_FALSE(Matching_Init()) << name;
                EXPECT_EQ(gameIdleFunc, nullptr) << name;
                EXPECT_EQ(snd_ClickDepose, nullptr) << name;
                EXPECT_EQ(snd_wonMatching, nullptr) << name;
                Matching_Free();
                EXPECT_EQ(surf_animalsMatching, nullptr) << name;
                return;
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
        });
    EXPECT_EQ(runs, 4 * files.size());
    bMUSIC = false;
}
