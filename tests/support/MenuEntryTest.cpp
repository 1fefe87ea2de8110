// The script lines that enter a game from the menu: a point of the game's own picture that no
// other picture claims, and a press the menu reads in the turn given.
#include "support/MenuEntry.h"

#include "app/MenuState.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
using replay::Game;

bool StrictlyInside(const MenuRect& r, int x, int y) {
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

const Game kGames[] = {Game::SliceGame, Game::Musical, Game::Memory,  Game::BlocGame,
                       Game::Taquin,    Game::Morpion, Game::Matching};

TEST(MenuEntry, EachGameIsPressedInItsOwnPictureAlone) {
    for (Game game : kGames) {
        const replay::Entry entry = replay::EnterGame(game, 7, 12);
        for (int i = 0; i < kMenuPictureCount; ++i) {
            EXPECT_EQ(StrictlyInside(menuHotRects[i], entry.x, entry.y),
                      i == static_cast<int>(game))
                << "game " << static_cast<int>(game) << ", picture " << i;
        }
        const std::string at = std::to_string(entry.x) + " " + std::to_string(entry.y);
        EXPECT_EQ(entry.Lines(), "at 7 mouse " + at + "\nat 12 button down\nat 13 button up\n");
        EXPECT_EQ(entry.startTurn, 12);
    }
}

TEST(MenuEntry, APointOutsideThePictureFailsTheTest) {
    const MenuRect& morpion = menuHotRects[static_cast<int>(Game::Morpion)];
    EXPECT_NONFATAL_FAILURE(replay::EnterGameAt(Game::Morpion, morpion.left, morpion.top + 10),
                            "outside picture 6");
    EXPECT_NONFATAL_FAILURE(replay::EnterGameAt(Game::Memory, 600, 450), "outside picture 2");
}

} // namespace
