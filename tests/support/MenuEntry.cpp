// Entering a game from the menu in a replay script.
#include "support/MenuEntry.h"

#include "app/MenuState.h"
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

namespace replay {

namespace {
// The number of the game is the index of its rectangle, so the values of Game must keep to the
// order of menuHotRects.
const MenuRect& PictureOf(Game game) { return menuHotRects[static_cast<int>(game)]; }
} // namespace

Entry EnterGame(Game game, int pointTurn, int pressTurn) {
    const MenuRect& r = PictureOf(game);
    // Halves go left in x but down in y: edges 10 and 21 give x = 15 but y = 16.
    return EnterGameAt(game, (r.left + r.right) / 2, (r.top + r.bottom + 1) / 2, pointTurn,
                       pressTurn);
}

Entry EnterGameAt(Game game, int x, int y, int pointTurn, int pressTurn) {
    const MenuRect& r = PictureOf(game);
    // A point on an edge counts as outside; the failure does not stop the function, so the entry
    // is still built and returned.
    EXPECT_TRUE(r.left < x && x < r.right && r.top < y && y < r.bottom)
        << x << ", " << y << " lies outside picture " << static_cast<int>(game);
    Entry entry;
    entry.x = x;
    entry.y = y;
    entry.pointer = frames::MouseLine(pointTurn, x, y);
    entry.press = frames::ButtonLine(pressTurn, true) + frames::ButtonLine(pressTurn + 1, false);
    entry.startTurn = pressTurn;
    return entry;
}

} // namespace replay
