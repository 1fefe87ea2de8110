// The input record each turn's polls answer from: filled from a script turn by turn, or from SDL's
// events as the filter latches them, with the press of a change of screen and the rest of its
// double-click swallowed.
#include "platform/input/InputRecord.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputWindowLink.h"
#include "platform/input/Script.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/system/SdlAllocations.h"

#include <SDL.h>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
// Drives the input record from its two sources and checks what a turn's polls would read. Scripted
// cases play a text script turn by turn up to a chosen turn, with an optional change of screen on
// the way; event cases push presses straight into SDL and read the record back. Both tables check
// the latched buttons and the click count. The script, the window link, the quit request and the
// latched presses outlive a single test, so tests put them back or clear them at the start.
constexpr int kNoChange = -1;

// A case's name as a test name: its words joined by underscores.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "double-click" becomes "double_click". The cast matters because std::isalnum is
        // undefined for a negative char. Two cases whose names differ only in punctuation would
        // collide.
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// A script played to readTurn as the frame loop plays it, with a change of screen at changeTurn.
struct ScriptedCase {
    const char* name;
    const char* script;
    // Turn at whose start the held press is swallowed; kNoChange equals no turn the loop reaches.
    int changeTurn;
    uint32_t readTurn;
    // Mask of the buttons still held when the turn is read, 1 for left and 4 for right. A tap
    // leaves 0 here and shows only in pressedButtons.
    uint32_t buttons;
    uint32_t pressedButtons;
    int pressClicks;
    bool buttonReadsDown;
};

// A swallow clears pressedButtons but not everything else: the tap that changed the screen still
// has pressClicks 1, and a press held over the change still has buttons 1 while the poll reads up.
const ScriptedCase kScriptedCases[] = {
    {"a tap within the turn is latched", "at 2 button down\nat 2 button up", kNoChange, 2, 0, 1, 1,
     true},
    {"and is gone the turn after", "at 2 button down\nat 2 button up", kNoChange, 3, 0, 0, 0,
     false},
    {"a held right button", "at 1 button right down", kNoChange, 2, 4, 0, 0, true},
    {"the second press of a double-click",
     "at 1 button down\nat 1 button up\n"
     "at 2 button down double\nat 2 button up",
     kNoChange, 2, 0, 1, 2, true},
    {"the tap that changed the screen", "at 1 button down\nat 1 button up", 1, 1, 0, 0, 1, false},
    {"the press held over the change", "at 1 button down", 1, 2, 1, 0, 0, false},
    {"the rest of the double-click that changed the screen",
     "at 1 button down\nat 1 button up\nat 2 button down double\nat 2 button up", 1, 2, 0, 0, 0,
     false},
    {"a single click after it",
     "at 1 button down\nat 1 button up\nat 2 button down double\n"
     "at 2 button up\nat 3 button down\nat 3 button up",
     1, 3, 0, 1, 1, true},
    {"a double-click after a change no press made",
     "at 2 button down\nat 2 button up\nat 3 button down double", 1, 3, 1, 1, 2, true},
};

void PrintTo(const ScriptedCase& c, std::ostream* os) { *os << c.name; }

class ScriptedRecord : public ::testing::TestWithParam<ScriptedCase> {
  protected:
    // The player is a local of the test body, so the input code must let go of it before another
    // test polls. Doing it here also covers a test that an ASSERT ended early.
    void TearDown() override { Input_UseScript(nullptr); }
};

TEST_P(ScriptedRecord, HoldsTheTurnsButtons) {
    const ScriptedCase& c = GetParam();
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(c.script, &script, &error)) << error;
    ScriptPlayer player(script);
    Input_UseScript(&player);
    BeginMainLoop();
    for (uint32_t turn = 0;; ++turn) {
        // The swallow comes before the read check, so a change at the turn being read still
        // counts: with both at 1, the tap of turn 1 is already gone when the record is read.
        if (static_cast<int>(turn) == c.changeTurn) {
            Input_SwallowHeldPress();
        }
        if (turn == c.readTurn) {
            break;
        }
        // Ending the turn drops its latches before the next turn's script lines are taken in; the
        // record is filled only after the turn has advanced.
        Input_EndOfTurn();
        AdvanceTurn();
        FillInputRecord();
    }
    const InputRecord& record = CurrentInputRecord();
    EXPECT_EQ(record.buttons, c.buttons);
    EXPECT_EQ(record.pressedButtons, c.pressedButtons);
    EXPECT_EQ(record.pressClicks, c.pressClicks);
    EXPECT_EQ(IsMouseButtonDown(), c.buttonReadsDown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedRecord, ::testing::ValuesIn(kScriptedCases),
                         CaseName<ScriptedCase>);

// Here nothing calls FillInputRecord or Input_EndOfTurn: with a script in use, the record must
// follow AdvanceTurn by itself.
TEST(ScriptedRecordKeys, HoldTheTurnsKeysPressesAndPointer) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("at 0 mouse 10 20\nat 0 key left down\nat 1 key escape down\n"
                            "at 1 key escape up\nat 1 mouse out\nat 2 mouse 600 470",
                            &script, &error))
        << error;
    ScriptPlayer player(script);
    Input_UseScript(&player);
    BeginMainLoop();
    const InputRecord& record = CurrentInputRecord();
    EXPECT_TRUE(record.keys[kKeyLeft]);
    EXPECT_TRUE(record.pointerInWindow);
    EXPECT_EQ(record.x, 10);
    AdvanceTurn();
    EXPECT_FALSE(CurrentInputRecord().keys[kKeyEscape]);
    EXPECT_TRUE(CurrentInputRecord().pressedKeys[kKeyEscape]) << "a key tap is latched";
    EXPECT_FALSE(CurrentInputRecord().pointerInWindow);
    EXPECT_EQ(CurrentInputRecord().y, 20) << "the pointer stays where it left";
    AdvanceTurn();
    EXPECT_FALSE(CurrentInputRecord().pressedKeys[kKeyEscape]);
    // Left went down at turn 0 and is never released, so it is still held at turn 2, while the
    // Escape tap of turn 1 has gone.
    EXPECT_TRUE(CurrentInputRecord().keys[kKeyLeft]);
    EXPECT_TRUE(CurrentInputRecord().pointerInWindow);
    EXPECT_EQ(CurrentInputRecord().x, 600);
    // A plain TEST has no TearDown, so the local player is detached here.
    Input_UseScript(nullptr);
}

SDL_Event KeyPress(SDL_Scancode scancode, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    return event;
}

// SDL counts the clicks itself: 1 is a fresh press, 2 or more continues a multiple click. The
// swallowing tests depend on this number.
SDL_Event ButtonPress(Uint8 button, Uint8 clicks) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.clicks = clicks;
    return event;
}

// One press pushed to SDL's queue, as the real keyboard and mouse send them.
struct EventCase {
    const char* name;
    // Chooses which fields count: button and clicks for a mouse press, scancode for a key press.
    Uint32 type;
    Uint8 button;
    Uint8 clicks;
    SDL_Scancode scancode;
    uint32_t pressedButtons;
    int pressClicks;
    int pressedKey; // -1 for none
};

// A button's bit is 1 shifted left by its SDL number less one, so the right button, number 3,
// gives 4.
const EventCase kEventCases[] = {
    {"left button", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, SDL_SCANCODE_UNKNOWN, 1, 1, -1},
    {"right button double", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, SDL_SCANCODE_UNKNOWN, 4, 2,
     -1},
    {"side button", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, SDL_SCANCODE_UNKNOWN, SDL_BUTTON_X1MASK,
     1, -1},
    {"escape", SDL_KEYDOWN, 0, 0, SDL_SCANCODE_ESCAPE, 0, 0, kKeyEscape},
    {"right gui is command", SDL_KEYDOWN, 0, 0, SDL_SCANCODE_RGUI, 0, 0, kKeyCommand},
    {"f4", SDL_KEYDOWN, 0, 0, SDL_SCANCODE_F4, 0, 0, kKeyF4},
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// Starts each test on real SDL events, with no script and at a fresh main loop. The closing
// Input_EndOfTurn drops any press an earlier test left latched.
class EventRecord : public ::testing::TestWithParam<EventCase> {
  protected:
    void SetUp() override {
        TagSdlAllocations();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        Input_UseScript(nullptr);
        Input_IgnoreUnreadEvents();
        BeginMainLoop();
        Input_EndOfTurn();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_P(EventRecord, LatchesThePressForTheTurnAndNoLonger) {
    const EventCase& c = GetParam();
    SDL_Event event = c.type == SDL_MOUSEBUTTONDOWN ? ButtonPress(c.button, c.clicks)
                                                    : KeyPress(c.scancode, KMOD_NONE);
    // SDL runs its event filter inside SDL_PushEvent, so the press is latched by the time the call
    // returns and no pump is needed.
    SDL_PushEvent(&event);
    const InputRecord& record = CurrentInputRecord();
    EXPECT_EQ(record.pressedButtons, c.pressedButtons);
    EXPECT_EQ(record.pressClicks, c.pressClicks);
    for (int key = 0; key < kKeyCount; ++key) {
        // Checks the whole key table, so a press that also latched a second key would fail; -1
        // matches no key.
        EXPECT_EQ(record.pressedKeys[key], key == c.pressedKey) << key;
    }
    Input_EndOfTurn();
    AdvanceTurn();
    FillInputRecord();
    EXPECT_EQ(CurrentInputRecord().pressedButtons, 0u);
    EXPECT_FALSE(c.pressedKey >= 0 && CurrentInputRecord().pressedKeys[c.pressedKey]);
}

// A press is latched only once the change of screen has swallowed what came before.
TEST_F(EventRecord, AChangeOfScreenDropsTheTurnsPresses) {
    SDL_Event press = ButtonPress(SDL_BUTTON_LEFT, 1);
    SDL_PushEvent(&press);
    Input_SwallowHeldPress();
    EXPECT_EQ(CurrentInputRecord().pressedButtons, 0u);
    EXPECT_FALSE(IsMouseButtonDown());
    // Ending the turn must not end the swallowing: the next press, with a click count of 2, still
    // belongs to the click that changed the screen.
    Input_EndOfTurn();
    press.button.clicks = 2;
    SDL_PushEvent(&press);
    EXPECT_EQ(CurrentInputRecord().pressedButtons, 0u) << "the rest of its double-click";
    press.button.clicks = 1;
    SDL_PushEvent(&press);
    EXPECT_EQ(CurrentInputRecord().pressedButtons, 1u) << "a single click";
    EXPECT_TRUE(IsMouseButtonDown());
    Input_EndOfTurn();
}

// The pointer is mapped, and the window asked whether it is in front, only through the link the
// window hands over.
TEST_F(EventRecord, AsksTheWindowOnlyThroughItsLink) {
    // Static because the input code is given its address. The mapping adds a margin, so 10, 20
    // becomes 110, 70; the other two answers are "not in front" and "pointer inside".
    static const InputWindowLink kBehindWithAMargin{[](int x, int y, int* frameX, int* frameY) {
                                                        *frameX = x + 100;
                                                        *frameY = y + 50;
                                                    },
                                                    [] { return false; }, [] { return true; }};
    Input_SetWindowLink(&kBehindWithAMargin);
    FillInputRecord();
    int windowX = 0, windowY = 0;
    // The pointer may be anywhere on the machine running the test, so the expected values are
    // worked out from SDL's own position.
    SDL_GetMouseState(&windowX, &windowY);
    EXPECT_EQ(GetMouseX(), windowX + 100);
    EXPECT_EQ(GetMouseY(), windowY + 50);
    EXPECT_TRUE(IsPointerInWindow());
    ClearQuitRequestForTesting();
    SDL_Event key = KeyPress(SDL_SCANCODE_Q, KMOD_LCTRL);
    SDL_PushEvent(&key);
    EXPECT_FALSE(IsQuitRequested()) << "Ctrl+Q in a window behind another";
    Input_SetWindowLink(nullptr);
    // Refilled because the link has changed: without one, SDL's coordinates come through unmapped
    // and the pointer counts as outside.
    FillInputRecord();
    EXPECT_EQ(GetMouseX(), windowX);
    EXPECT_FALSE(IsPointerInWindow());
    SDL_PushEvent(&key);
    EXPECT_TRUE(IsQuitRequested()) << "with no window, Ctrl+Q quits";
    // The quit request and the latched Q would otherwise carry over into later tests.
    ClearQuitRequestForTesting();
    Input_EndOfTurn();
}

// Repeats only the TEST_P for each case; the two TEST_F tests on this fixture run once.
INSTANTIATE_TEST_SUITE_P(Cases, EventRecord, ::testing::ValuesIn(kEventCases), CaseName<EventCase>);
} // namespace
