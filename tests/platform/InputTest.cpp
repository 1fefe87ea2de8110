// The key table, the ways to quit recognised by the event pump, and the cursor hide count.
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyTable.h"
#include "platform/input/Script.h"
#include "platform/loop/EventPump.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/system/SdlAllocations.h"
#include "platform/video/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>

namespace {
ScriptPlayer PlayerHolding(const std::string& keys) {
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript(keys, &script, &error)) << error;
    return ScriptPlayer(script);
}

class EventPump : public ::testing::Test {
  protected:
    void SetUp() override {
        TagSdlAllocations();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        Input_IgnoreUnreadEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearQuitRequestForTesting();
        BeginMainLoop();
    }
    void TearDown() override {
        Input_UseScript(nullptr);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    bool QuitsWith(const std::string& script) {
        ScriptPlayer player = PlayerHolding(script);
        Input_UseScript(&player);
        PumpEvents();
        Input_UseScript(nullptr);
        return IsQuitRequested();
    }
};

TEST(KeyTableLayout, HasEveryIndexOnceAndDistinctKeys) {
    std::set<int> scancodes;
    for (int i = 0; i < kKeyCount; ++i) {
        EXPECT_EQ(keyTable[i].index, i);
        scancodes.insert(keyTable[i].scancode);
    }
    EXPECT_EQ(scancodes.size(), 93u);
    EXPECT_EQ(keyTable[kKeyEscape].scancode, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(keyTable[kKeyF4].scancode, SDL_SCANCODE_F4);
    EXPECT_EQ(keyTable[kKeyCommand].scancode, SDL_SCANCODE_LGUI);
    EXPECT_EQ(keyTable[kKeyQ].keyCode, 12);
}

TEST_F(EventPump, CommandQQuits) {
    EXPECT_TRUE(QuitsWith("at 0 key command down\nat 0 key q down"));
}

TEST_F(EventPump, CommandAloneOrQAloneDoesNothing) {
    EXPECT_FALSE(QuitsWith("at 0 key command down"));
    EXPECT_FALSE(QuitsWith("at 0 key q down"));
    EXPECT_FALSE(QuitsWith("at 0 key escape down"));
}

TEST_F(EventPump, ControlQQuitsAsOnTheDesktop) {
    EXPECT_TRUE(QuitsWith("at 0 key 9 down\nat 0 key q down"));
}

TEST_F(EventPump, TheDesktopsQuitRequestQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(IsQuitRequested());
    PumpEvents();
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(EventPump, TakesOneEventPerCall) {
    for (int i = 0; i < 3; ++i) {
        SDL_Event user{};
        user.type = SDL_USEREVENT;
        SDL_PushEvent(&user);
    }
    PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 2);
}

TEST_F(EventPump, KeyAndMotionEventsAreNeverQueued) {
    // The devices' own events are dropped before they reach the queue (their state is still kept
    // for polling), so a child mashing keys cannot fill it.
    for (Uint32 type :
         {SDL_KEYUP, SDL_TEXTINPUT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        EXPECT_EQ(SDL_GetEventState(type), SDL_IGNORE) << type;
    }
    // Presses pass the filter that latches them, and stop there.
    for (Uint32 type : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN}) {
        for (int i = 0; i < 100; ++i) {
            SDL_Event press{};
            press.type = type;
            SDL_PushEvent(&press);
        }
        EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0)
            << type;
    }
    EXPECT_EQ(SDL_GetEventState(SDL_QUIT), SDL_ENABLE);
    EXPECT_EQ(SDL_GetEventState(SDL_WINDOWEVENT), SDL_ENABLE);
}

// A tap whose press and release both fall between two polls: the press the pump saw counts as
// down through the next turn, whichever button it was, and is gone after it.
TEST_F(EventPump, APressSeenByThePumpCountsForTheNextTurn) {
    for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT}) {
        Input_EndOfTurn();
        EXPECT_FALSE(IsMouseButtonDown());
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = button;
        SDL_PushEvent(&press);
        EXPECT_TRUE(IsMouseButtonDown()) << int(button);
        EXPECT_TRUE(IsMouseButtonDown()) << "a second poll in the same turn";
        Input_EndOfTurn();
        EXPECT_FALSE(IsMouseButtonDown()) << int(button);
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    EXPECT_TRUE(IsKeyDown(kKeyEscape));
    EXPECT_FALSE(IsKeyDown(kKeyF4));
    Input_EndOfTurn();
    EXPECT_FALSE(IsKeyDown(kKeyEscape));
}

// The second and third presses of the double-click whose first press chose the screen (SDL counts
// the clicks) are swallowed with it; a later single click counts, and so does a double-click begun
// on the screen or after a change of screen no press chose.
TEST_F(EventPump, TheRestOfTheDoubleClickThatChoseTheScreenIsSwallowed) {
    const auto pressWithClicks = [](Uint8 clicks) {
        Input_EndOfTurn();
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.clicks = clicks;
        SDL_PushEvent(&press);
        return IsMouseButtonDown();
    };
    EXPECT_TRUE(pressWithClicks(1));
    Input_SwallowHeldPress();
    EXPECT_FALSE(IsMouseButtonDown()) << "the press that chose the screen";
    EXPECT_FALSE(pressWithClicks(2)) << "its double-click";
    EXPECT_FALSE(pressWithClicks(3)) << "its triple-click";
    EXPECT_TRUE(pressWithClicks(1)) << "a single click later";
    EXPECT_TRUE(pressWithClicks(2)) << "a double-click begun on the screen";
    Input_EndOfTurn();
    Input_SwallowHeldPress();
    EXPECT_TRUE(pressWithClicks(2)) << "no press chose the screen";
    Input_EndOfTurn();
}

// Ctrl or Command held when Q is pressed quits, even when the pump that saw Ctrl go down came a
// turn earlier and both keys are up again at the next poll.
TEST_F(EventPump, ControlOrCommandHeldWhenQIsPressedQuits) {
    for (Uint16 modifier : {KMOD_LCTRL, KMOD_RCTRL, KMOD_LGUI, KMOD_NONE}) {
        ClearQuitRequestForTesting();
        Input_EndOfTurn();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_Q;
        key.key.keysym.mod = modifier;
        SDL_PushEvent(&key);
        EXPECT_EQ(IsQuitRequested(), modifier != KMOD_NONE) << modifier;
    }
    ClearQuitRequestForTesting();
}

// The press that changed the screen reads as up on the new one until the button has been up;
// then, or with a new press, the button counts again.
TEST(ScriptedInput, APressHeldOverAChangeOfScreenIsSwallowedUntilReleased) {
    ScriptPlayer player = PlayerHolding("at 0 button down\nat 3 button up\nat 4 button down\n"
                                        "at 6 button up\nat 6 button down\n");
    Input_UseScript(&player);
    BeginMainLoop();
    EXPECT_TRUE(IsMouseButtonDown());
    Input_SwallowHeldPress();
    EXPECT_FALSE(IsMouseButtonDown()) << "the rest of the turn of the change";
    AdvanceTurn();
    EXPECT_FALSE(IsMouseButtonDown());
    AdvanceTurn();
    EXPECT_FALSE(IsMouseButtonDown());
    AdvanceTurn();
    EXPECT_FALSE(IsMouseButtonDown()); // released at 3
    AdvanceTurn();
    EXPECT_TRUE(IsMouseButtonDown()); // pressed anew at 4
    AdvanceTurn();
    Input_SwallowHeldPress();
    AdvanceTurn();
    EXPECT_TRUE(IsMouseButtonDown()) << "released and pressed again within turn 6";
    Input_UseScript(nullptr);
}

TEST(ScriptedInput, PollsAnswerTheStateOfTheCurrentTurn) {
    ScriptPlayer player =
        PlayerHolding("at 0 mouse 10 20\nat 2 button down\nat 2 mouse 600 470\nat 3 button up");
    Input_UseScript(&player);
    BeginMainLoop();
    EXPECT_EQ(GetMouseX(), 10);
    EXPECT_EQ(GetMouseY(), 20);
    EXPECT_FALSE(IsMouseButtonDown());
    AdvanceTurn();
    AdvanceTurn();
    EXPECT_TRUE(IsMouseButtonDown());
    EXPECT_EQ(GetMouseX(), 600);
    AdvanceTurn();
    EXPECT_FALSE(IsMouseButtonDown());
    EXPECT_FALSE(IsKeyDown(-1));
    EXPECT_FALSE(IsKeyDown(93));
    Input_UseScript(nullptr);
}

TEST(SystemCursor, HidingAndShowingAreCountedToOneState) {
    GameWindow window;
    window.HideSystemCursor();
    window.HideSystemCursor();
    EXPECT_EQ(GetCursorHideCount(), -1);
    window.ShowSystemCursor();
    EXPECT_EQ(GetCursorHideCount(), 0);
    window.ShowSystemCursor();
    EXPECT_EQ(GetCursorHideCount(), 0);
}
} // namespace
