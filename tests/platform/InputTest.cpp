// The key table, the ways to quit recognised by the event pump, and the cursor hide count.
#include "platform/Input.h"
#include "platform/GameWindow.h"
#include "platform/InputSource.h"
#include "platform/KeyTable.h"
#include "platform/RunMode.h"
#include "platform/Script.h"
#include "platform/SdlAllocations.h"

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
        return IsQuitRequestedFlag();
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
    EXPECT_FALSE(IsQuitRequestedFlag());
    PumpEvents();
    EXPECT_TRUE(IsQuitRequestedFlag());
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
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN,
                        SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        EXPECT_EQ(SDL_GetEventState(type), SDL_IGNORE) << type;
    }
    EXPECT_EQ(SDL_GetEventState(SDL_QUIT), SDL_ENABLE);
    EXPECT_EQ(SDL_GetEventState(SDL_WINDOWEVENT), SDL_ENABLE);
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
