// The monkey's scripts: well formed, never a press or a drag in the no-press area, never a quit
// before the last turn, every key let go, Escape and F4 among the keys, the ten marks in place.
#include "MonkeyScript.h"
#include "platform/input/Script.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Turns monkey scripts into events with the real parser and checks them in two ways. Walking the
// event list shows what was scheduled: presses, keys and captures. Stepping a player turn by turn
// shows the state that results, such as where the pointer is while the button is down. The walk
// has to come first, because the script is then moved into the player.
constexpr MonkeyNoPressRect kQuit = {548, 417, 638, 478};

// All four edges count as inside, so a press at (638, 478) breaks the rule just as one in the
// middle does.
bool Inside(const ScriptState& s) {
    return s.mouseX >= kQuit.left && s.mouseX <= kQuit.right && s.mouseY >= kQuit.top &&
           s.mouseY <= kQuit.bottom;
}

class MonkeySeeds : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MonkeySeeds, PlaysEverywhereButNeverQuitsBeforeTheEnd) {
    MonkeySettings settings;
    settings.seed = GetParam();
    settings.frames = 30000;
    settings.marksDir = "marks";
    settings.noPress = kQuit;
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(MonkeyScript(settings), &script, &error)) << error;

    std::set<int> keysUsed;
    std::set<std::string> captures;
    int presses = 0;
    for (const ScriptEvent& e : script.events) {
        keysUsed.insert(e.kind == ScriptEvent::KEY ? e.key : -1);
        presses += e.kind == ScriptEvent::BUTTON && e.down;
        if (e.kind == ScriptEvent::CAPTURE) {
            captures.insert(e.path);
            // The path is inserted first, so the set's size is the number of this mark: the first
            // capture is checked against mark 1. A repeated path would leave the size as it was
            // and be held to the previous mark's turn.
            EXPECT_EQ(e.turn, MonkeyMarkTurn(settings.frames, static_cast<int>(captures.size())));
        }
    }
    ScriptPlayer player(std::move(script));
    bool sawInsideWhileUp = false;
    for (uint32_t turn = 0; turn < settings.frames; ++turn) {
        ASSERT_FALSE(player.QuitBy(turn)) << "turn " << turn;
        const ScriptState& s = player.StateAt(turn);
        ASSERT_FALSE((s.buttons != 0 || s.pressedButtons != 0) && Inside(s)) << "turn " << turn;
        sawInsideWhileUp |= Inside(s);
    }
    EXPECT_TRUE(player.QuitBy(settings.frames));
    const ScriptState& last = player.StateAt(settings.frames);
    EXPECT_EQ(last.buttons, 0u);
    for (bool key : last.keys) {
        EXPECT_FALSE(key);
    }
    EXPECT_TRUE(sawInsideWhileUp); // the pointer still goes there, only the button does not
    EXPECT_EQ(captures.size(), 10u);
    EXPECT_GT(presses, 100);
    EXPECT_TRUE(keysUsed.count(ScriptKeyIndex("escape")));
    EXPECT_TRUE(keysUsed.count(ScriptKeyIndex("f4")));
    EXPECT_FALSE(keysUsed.count(ScriptKeyIndex("q")));
    EXPECT_FALSE(keysUsed.count(ScriptKeyIndex("command")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeeds, ::testing::Values(1u, 2u, 77u, 20261218u));

TEST(Monkey, TheSameSeedGivesTheSameScript) {
    MonkeySettings a;
    a.frames = 5000;
    a.seed = 9;
    MonkeySettings b = a;
    EXPECT_EQ(MonkeyScript(a), MonkeyScript(b));
    b.seed = 10;
    EXPECT_NE(MonkeyScript(a), MonkeyScript(b));
}

} // namespace

namespace {

TEST(Monkey, FirstPressesEachPointOfTheTourAndLeavesWithEscape) {
    MonkeySettings settings;
    settings.frames = 20000;
    settings.tour = {{100, 120}, {400, 300}};
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(MonkeyScript(settings), &script, &error)) << error;
    std::vector<std::pair<int, int>> pressedAt;
    int x = 0, y = 0;
    // A press is recorded only while both counts are equal, so later presses are passed over until
    // Escape evens them again. An Escape too many puts the counts out of step for good, and the
    // size check fails.
    size_t escapes = 0;
    for (const ScriptEvent& e : script.events) {
        if (e.kind == ScriptEvent::MOUSE) {
            x = e.x;
            y = e.y;
        } else if (e.kind == ScriptEvent::BUTTON && e.down && escapes == pressedAt.size()) {
            pressedAt.emplace_back(x, y); // the first press after each Escape
        } else if (e.kind == ScriptEvent::KEY && e.down && e.key == ScriptKeyIndex("escape")) {
            ++escapes;
        }
        // Stops here because the random play that follows would add presses of its own.
        if (pressedAt.size() == 2 && escapes == 2) {
            break;
        }
    }
    ASSERT_EQ(pressedAt.size(), 2u);
    EXPECT_EQ(pressedAt, settings.tour);
}

} // namespace
