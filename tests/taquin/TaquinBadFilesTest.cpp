// Taquin with each of its files missing, empty, cut short or replaced by random bytes, in a
// scratch copy of the data folder: the game starts and plays a last move, its win display and
// the next shuffle without that picture or sound, never crashing.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "support/ScratchData.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last move of a puzzle: the solved board in the picture's own piece size, piece 7 slid out
// of its slot silently.
void LayOutOneMoveFromSolved() {
    const int pw = Taquin_PieceWidth(), ph = Taquin_PieceHeight();
    for (short s = 0; s < 9; ++s) {
        TaquinSlot& slot = JeuTaquin[s];
        slot = {s,
                static_cast<int16_t>(s % 3 * pw),
                static_cast<int16_t>(s / 3 * ph),
                static_cast<int16_t>(270 + s % 3 * pw),
                static_cast<int16_t>(90 + s / 3 * ph),
                0,
                0};
    }
    taquinInTransition = true;
    FlipTaquinPiece(7, 8, false);
    taquinInTransition = false;
}

} // namespace

TEST(TaquinBadFiles, EachFileSpoiltTheGameStillRuns) {
    const std::vector<std::string> files = {
        "data/gfx/sliceg/slicemenu.tga", "data/gfx/backstars.tga",  "data/gfx/taquin/taq1.tga",
        "data/gfx/taquin/taq1win.tga",   "data/audio/ingame03.ogg", "data/audio/slide.ogg",
        "data/audio/memorygagne.ogg"};
    const size_t runs = scratch::ForEachBrokenFile(
        "taquin", files,
        [&](const std::string& file, const std::string& name, const std::vector<std::string>&) {
            taquinDifficulty = 0;
            taquinWinTimer = 0;
            screen::SetInput(0, 0, false);
            ASSERT_TRUE(Taquin_Init()) << name;
            EXPECT_EQ(gameIdleFunc, &Taquin_Go) << name;
            // Without the puzzle picture the pieces have no size and nothing can be clicked.
            const bool playable = file != "data/gfx/taquin/taq1.tga";
            EXPECT_EQ(Taquin_PieceWidth(), playable ? 100 : 0) << name;
            LayOutOneMoveFromSolved();
            const TaquinSlot& last = JeuTaquin[8];
            screen::SetInput(last.x + Taquin_PieceWidth() / 2, last.y + Taquin_PieceHeight() / 2,
                             true);
            screen::RunFrames(1);
            screen::SetInput(0, 0, false);
            // The slide, the win display and the first frames of the next shuffle.
            screen::RunFrames(playable ? 140 : 20);
            if (playable) {
                EXPECT_EQ(taquinDifficulty, 8) << name << ": solved and shuffled anew";
            } else {
                EXPECT_EQ(taquinDifficulty, 4) << name << ": nothing to click";
            }
            Taquin_Free();
        });
    EXPECT_EQ(runs, 4 * files.size());
}
