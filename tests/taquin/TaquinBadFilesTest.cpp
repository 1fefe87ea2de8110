// Taquin with each of its files missing, empty, cut short or replaced by random bytes, in a
// scratch copy of the data folder: the game starts and plays a last move, its win display and
// the next shuffle without that picture or sound, never crashing.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/Paths.h"
#include "support/ScreenHarness.h"
#include "support/SpoiltData.h"

#include <gtest/gtest.h>

#include <string>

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
    const char* files[] = {"gfx/sliceg/slicemenu.tga", "gfx/backstars.tga",  "gfx/taquin/taq1.tga",
                           "gfx/taquin/taq1win.tga",   "audio/ingame03.ogg", "audio/slide.ogg",
                           "audio/memorygagne.ogg"};
    spoilt::ScratchData data("taquin");
    SetResourceBase(data.Base().c_str());
    for (const char* file : files) {
        for (spoilt::Damage damage : spoilt::AllDamage()) {
            const std::string name = std::string(file) + ", " + spoilt::Name(damage);
            data.Spoil(file, damage);
            taquinDifficulty = 0;
            taquinWinTimer = 0;
            screen::SetInput(0, 0, false);
            ASSERT_TRUE(Taquin_Init()) << name;
            EXPECT_EQ(gameIdleFunc, &Taquin_Go) << name;
            // Without the puzzle picture the pieces have no size and nothing can be clicked.
            const bool playable = std::string(file) != "gfx/taquin/taq1.tga";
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
        }
    }
    data.Restore();
    SetResourceBase(PIKORO_BUILD_DIR);
}
