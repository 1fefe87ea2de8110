// The script format: every kind of line, and the malformed lines it refuses.
#include "platform/input/Script.h"

#include <gtest/gtest.h>

namespace {
TEST(ScriptParser, ReadsEveryKindOfLine) {
    Script script;
    std::string error;
    // Nine lines give seven events, as the comment line and the blank one make none. The line for
    // turn 5 stands last on purpose, to show that events are sorted and not kept in the order
    // written.
    ASSERT_TRUE(ParseScript("# a comment\n"
                            "at 0 mouse 320 240        # pointer\n"
                            "\n"
                            "at 10 button down\n"
                            "at 20 key escape down\n"
                            "at 21 key 24 up\n"
                            "at 30 capture shot.png\n"
                            "at 40 quit\n"
                            "at 5 mouse -3 7\n",
                            &script, &error))
        << error;
    ASSERT_EQ(script.events.size(), 7u);
    // Sorted by turn: the mouse line of turn 5 comes second.
    EXPECT_EQ(script.events[1].turn, 5u);
    // Coordinates may be negative, unlike turns, which the malformed cases below refuse with a
    // minus sign.
    EXPECT_EQ(script.events[1].x, -3);
    EXPECT_EQ(script.events[2].kind, ScriptEvent::BUTTON);
    EXPECT_TRUE(script.events[2].down);
    // The name escape and the plain number 24 lead to the same key index.
    EXPECT_EQ(script.events[3].key, 24);
    EXPECT_EQ(script.events[4].key, 24);
    EXPECT_FALSE(script.events[4].down);
    EXPECT_EQ(script.events[5].path, "shot.png");
    EXPECT_EQ(script.events[6].kind, ScriptEvent::QUIT);
}

TEST(ScriptParser, KnowsTheKeyNames) {
    // The numbers are indices into the keys and pressedKeys of a player's state: f4 is 13 here and
    // is read as keys[13] further down.
    EXPECT_EQ(ScriptKeyIndex("escape"), 24);
    EXPECT_EQ(ScriptKeyIndex("f4"), 13);
    EXPECT_EQ(ScriptKeyIndex("left"), 0);
    EXPECT_EQ(ScriptKeyIndex("up"), 1);
    EXPECT_EQ(ScriptKeyIndex("down"), 2);
    EXPECT_EQ(ScriptKeyIndex("right"), 3);
    EXPECT_EQ(ScriptKeyIndex("command"), 77);
    EXPECT_EQ(ScriptKeyIndex("q"), 41);
    // An unknown name gives -1, which can't be mistaken for left, whose index is 0.
    EXPECT_EQ(ScriptKeyIndex("banana"), -1);
}

// text is a whole script, which may have several lines, and error is the complete message,
// compared word for word.
struct BadLine {
    const char* text;
    const char* error;
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.text; }

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, IsRefusedWithItsLineNumber) {
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript(GetParam().text, &script, &error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedScript,
    ::testing::Values(
        BadLine{"mouse 1 2", "line 1: expected 'at TURN COMMAND ...'"},
        BadLine{"at 0 mouse 1 2\nat -1 quit", "line 2: expected 'at TURN COMMAND ...'"},
        BadLine{"at x quit", "line 1: expected 'at TURN COMMAND ...'"},
        BadLine{"at 99999999999 quit", "line 1: expected 'at TURN COMMAND ...'"},
        BadLine{"at 3", "line 1: expected 'at TURN COMMAND ...'"},
        BadLine{"at 3 jump", "line 1: unknown command 'jump'"},
        BadLine{"at 3 mouse 1", "line 1: expected 'mouse X Y'"},
        BadLine{"at 3 mouse 1 y", "line 1: expected 'mouse X Y'"},
        BadLine{"at 3 mouse 1 99999", "line 1: expected 'mouse X Y'"},
        BadLine{"at 3 button sideways",
                "line 1: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 3 button sideways down",
                "line 1: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 3 button right",
                "line 1: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 3 button up double",
                "line 1: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 3 button double",
                "line 1: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 0 quit\nat 3 button right down double double",
                "line 2: expected 'button down', 'button down double' or 'button up'"},
        BadLine{"at 3 key escape", "line 1: expected 'key NAME down' or 'key NAME up'"},
        BadLine{"\n\nat 3 key banana down", "line 3: unknown key 'banana'"},
        BadLine{"at 3 key 93 down", "line 1: unknown key '93'"},
        BadLine{"at 3 capture", "line 1: expected 'capture FILE.png'"},
        BadLine{"at 3 quit now", "line 1: expected 'quit' alone"}));

TEST(ScriptPlayerTurns, CapturesAndQuitBelongToTheirTurn) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("at 3 capture a.png\nat 3 capture b.png\nat 9 quit", &script, &error));
    ScriptPlayer player(script);
    EXPECT_TRUE(player.CapturesAt(2).empty());
    // Captures of one turn keep the order they were written in, so sorting the events by turn must
    // not swap equal turns.
    EXPECT_EQ(player.CapturesAt(3), (std::vector<std::string>{"a.png", "b.png"}));
    // The quit of turn 9 must not be seen a turn early.
    EXPECT_FALSE(player.QuitBy(8));
    EXPECT_TRUE(player.QuitBy(9));
}

TEST(ScriptPlayerTurns, NamedButtonsAndPressesWithinOneTurn) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("at 2 button right down\nat 2 button right up\nat 2 key f4 down\n"
                            "at 2 key f4 up\nat 4 button middle down\nat 5 button left down\n",
                            &script, &error))
        << error;
    ScriptPlayer player(script);
    EXPECT_EQ(player.StateAt(1).pressedButtons, 0u);
    // Pressed and released in turn 2: up, but the press is remembered for that turn only.
    EXPECT_EQ(player.StateAt(2).buttons, 0u);
    // Buttons are bits: left is 1, middle 2 and right 4. Turn 2 is asked for several times here,
    // so reading a press must not use it up.
    EXPECT_EQ(player.StateAt(2).pressedButtons, 4u);
    // Key 13 is f4. It went down and up within the turn, so only pressedKeys shows it.
    EXPECT_FALSE(player.StateAt(2).keys[13]);
    EXPECT_TRUE(player.StateAt(2).pressedKeys[13]);
    EXPECT_EQ(player.StateAt(3).pressedButtons, 0u);
    EXPECT_FALSE(player.StateAt(3).pressedKeys[13]);
    EXPECT_EQ(player.StateAt(4).buttons, 2u);
    // Middle is still held from turn 4 and left joins it: 2 + 1 = 3. Only left was pressed in this
    // turn, so pressedButtons is 1.
    EXPECT_EQ(player.StateAt(5).buttons, 3u);
    EXPECT_EQ(player.StateAt(5).pressedButtons, 1u);
}

// "down double" is the second press of a double-click, with any button; other presses are single
// clicks, and a turn without a press has no click count.
TEST(ScriptPlayerTurns, TheSecondPressOfADoubleClickIsMarkedForItsTurn) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("at 2 button down\nat 2 button up\nat 4 button right down double\n"
                            "at 5 button right up\nat 6 button down\n",
                            &script, &error))
        << error;
    ScriptPlayer player(script);
    EXPECT_EQ(player.StateAt(2).pressClicks, 1);
    // The count comes from the word "double" alone: the press of turn 2 names no button and this
    // one names the right, yet it is 2.
    EXPECT_EQ(player.StateAt(4).pressClicks, 2);
    EXPECT_EQ(player.StateAt(4).pressedButtons, 4u);
    // Turn 5 has only a release, which is not a click, so the 2 of turn 4 does not carry over.
    EXPECT_EQ(player.StateAt(5).pressClicks, 0);
    EXPECT_EQ(player.StateAt(6).pressClicks, 1);
}

TEST(ScriptPlayerTurns, ThePointerLeavesTheWindowAndComesBackWhereItEnters) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        ParseScript("at 1 mouse 30 40\nat 2 mouse out\nat 3 mouse 50 60\n", &script, &error))
        << error;
    ScriptPlayer player(script);
    EXPECT_TRUE(player.StateAt(1).pointerInWindow);
    EXPECT_FALSE(player.StateAt(2).pointerInWindow);
    // Leaving the window keeps the last position, so mouseX alone can't tell whether the pointer
    // is inside; pointerInWindow must be asked.
    EXPECT_EQ(player.StateAt(2).mouseX, 30);
    // A plain "mouse X Y" is enough to bring the pointer back, with no command of its own for
    // entering.
    EXPECT_TRUE(player.StateAt(3).pointerInWindow);
    EXPECT_EQ(player.StateAt(3).mouseX, 50);
}
} // namespace
