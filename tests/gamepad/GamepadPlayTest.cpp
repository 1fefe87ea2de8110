// Play with a gamepad, in this process on the real menu and cursor with SDL's virtual pads
// plugged in while the loop runs: the stick and D-pad move the drawn cursor, the first button is
// the mouse button, the D-pad is the arrow keys, the mouse keeps working, and with the switch off
// nothing changes.
#include "platform/input/GamepadPlay.h"
#include "app/Menu.h"
#include "app/MouseCursor.h"
#include "app/MouseCursorState.h"
#include "app/Shell.h"
#include "games/BlocGame.h"
#include "games/Matching.h"
#include "games/Memory.h"
#include "games/Morpion.h"
#include "games/Musical.h"
#include "games/SliceGame.h"
#include "games/SliceGameState.h"
#include "games/Taquin.h"
#include "graphics/Surface.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecord.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Morpion's picture on the menu, and a point inside it.
constexpr int kMorpionLeft = 455, kMorpionTop = 280, kMorpionRight = 602, kMorpionBottom = 430;
constexpr int kMorpionX = 528, kMorpionY = 355;

// A per-frame function that reads the arrow keys, as SliceGame does every frame.
bool arrows[4];
void ReadArrows() {
    for (int key = kKeyLeft; key <= kKeyRight; ++key) {
        arrows[key] = IsKeyDown(key);
    }
}

class GamepadPlay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static GameWindow* window = nullptr;
        if (window == nullptr) {
            SetMessagesToStandardError(true);
            SetDeterministic(true);
            window = new GameWindow;
            ASSERT_TRUE(window->CreateGameWindow(640, 480, 16, true, "gamepad tests"));
            window->SetTextureRectangleUse(false);
            SetResourceBase(PIKORO_BUILD_DIR);
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        }
        gameWindow = window;
        InstallMenuEntry();
        ASSERT_TRUE(InitMouseCursor());
    }

    void SetUp() override {
        bMUSIC = false;
        ClearQuitRequestForTesting();
        MouseAt(320, 460, false);
        BeginMainLoop();
    }

    void TearDown() override {
        SetGamepadPlay(false);
        if (pad) {
            SDL_JoystickClose(pad);
        }
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
            if (SDL_JoystickIsVirtual(i)) {
                SDL_JoystickDetachVirtual(i);
            }
        }
        Menu_Free();
        Morpion_Free();
        SliceGame_FreeGame();
        gameIdleFunc = nullptr;
        Input_UseScript(nullptr);
    }

    // The mouse is at (x, y) from now on.
    void MouseAt(int x, int y, bool button) {
        ScriptEvent move;
        move.kind = ScriptEvent::MOUSE;
        move.x = x;
        move.y = y;
        ScriptEvent press;
        press.kind = ScriptEvent::BUTTON;
        press.down = button;
        Script script;
        script.events = {move, press};
        mouse = std::make_unique<ScriptPlayer>(script);
        Input_UseScript(mouse.get());
    }

    // Plugs in a virtual pad: a game controller, or a plain joystick with two axes, two buttons
    // and a hat.
    void PlugIn(bool controller) {
        const int index =
            controller
                ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0)
                : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 2, 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_EQ(SDL_IsGameController(index) == SDL_TRUE, controller);
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
    }

    void Stick(int x, int y) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    }

    void Button(int button, bool down) { SDL_JoystickSetVirtualButton(pad, button, down); }

    // One turn of the main loop, the cursor drawn on top; returns where the cursor was drawn.
    void Turn() {
        if (gameIdleFunc) {
            gameIdleFunc();
        }
        ResetView();
        DisplayMouse();
        gameWindow->PresentFrame(false);
    }

    void Turns(int count) {
        for (int i = 0; i < count; ++i) {
            Turn();
        }
    }

    // Steers the stick toward (x, y) until the drawn cursor is within a few pixels of it.
    void SteerTo(int x, int y) {
        for (int turn = 0; turn < 300; ++turn) {
            const int dx = x - mouseLastX, dy = y - mouseLastY;
            if (std::abs(dx) <= 8 && std::abs(dy) <= 8) {
                break;
            }
            Stick(std::abs(dx) > 8 ? (dx > 0 ? 32767 : -32768) : 0,
                  std::abs(dy) > 8 ? (dy > 0 ? 32767 : -32768) : 0);
            Turn();
        }
        Stick(0, 0);
        Turn();
    }

    std::unique_ptr<ScriptPlayer> mouse;
    SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadPlay, APadPluggedInWhilePlayingMovesTheCursorAndItsFirstButtonStartsAGame) {
    SetGamepadPlay(true);
    Menu_Init();
    Turns(3);
    EXPECT_EQ(mouseLastX, 320);
    EXPECT_EQ(mouseLastY, 460);
    PlugIn(true);
    Turn();

    // Pushed right: a slow start, faster and faster, then a steady 10 pixels a turn.
    Stick(32767, 0);
    int x = mouseLastX;
    std::vector<int> steps;
    for (int turn = 0; turn < 45; ++turn) {
        Turn();
        steps.push_back(mouseLastX - x);
        x = mouseLastX;
    }
    // The pads are read at the end of a turn: the push shows from the next one on.
    EXPECT_EQ(steps[0], 0);
    EXPECT_GE(steps[1], 1);
    EXPECT_LE(steps[1], 2);
    EXPECT_LT(steps[10], steps[30]);
    EXPECT_EQ(steps[44], 10) << "within 40 turns the cursor has reached its top speed";
    EXPECT_EQ(mouseLastY, 460);

    SteerTo(kMorpionX, kMorpionY);
    EXPECT_GT(mouseLastX, kMorpionLeft);
    EXPECT_LT(mouseLastX, kMorpionRight);
    EXPECT_GT(mouseLastY, kMorpionTop);
    EXPECT_LT(mouseLastY, kMorpionBottom);
    EXPECT_EQ(gameIdleFunc, Menu_GoGameChoice);

    Button(SDL_CONTROLLER_BUTTON_A, true);
    Turns(2);
    EXPECT_EQ(gameIdleFunc, Morpion_Go) << "button A on Morpion's picture starts Morpion";
}

TEST_F(GamepadPlay, TheMouseKeepsWorkingAlongsideThePad) {
    SetGamepadPlay(true);
    PlugIn(true);
    Turn();
    Stick(0, -32768);
    Turns(20);
    Stick(0, 0);
    Turn();
    EXPECT_LT(GetMouseY(), 400);
    EXPECT_EQ(GetMouseX(), 320);
    // The mouse moves: the cursor is where the mouse is, at once.
    MouseAt(100, 120, true);
    EXPECT_EQ(GetMouseX(), 100);
    EXPECT_EQ(GetMouseY(), 120);
    EXPECT_TRUE(IsMouseButtonDown());
    // The pad takes it on from there.
    Stick(32767, 0);
    Turns(5);
    EXPECT_GT(GetMouseX(), 100);
    EXPECT_EQ(GetMouseY(), 120);
}

TEST_F(GamepadPlay, TheDPadIsTheArrowKeysAndMovesTheCursorOnlyWhereTheArrowsAreNotRead) {
    SetGamepadPlay(true);
    PlugIn(true);
    Turn();
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Turns(10);
    EXPECT_LT(GetMouseX(), 320 - 10) << "the D-pad moves the cursor on the menu";
    EXPECT_TRUE(IsKeyDown(kKeyLeft));
    EXPECT_FALSE(IsKeyDown(kKeyRight));

    // A screen that reads the arrows every frame gets the D-pad as arrows, and the cursor stays.
    gameIdleFunc = ReadArrows;
    Turns(2);
    const int x = GetMouseX();
    Turns(10);
    EXPECT_EQ(GetMouseX(), x);
    EXPECT_TRUE(arrows[kKeyLeft]);
    EXPECT_FALSE(arrows[kKeyUp]);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Turn();
    Turn();
    EXPECT_TRUE(arrows[kKeyDown]);
    EXPECT_FALSE(arrows[kKeyLeft]);
}

TEST_F(GamepadPlay, TheDPadSlidesSliceGamesRowAndLeavesTheCursorWhereItIs) {
    SetGamepadPlay(true);
    PlugIn(true);
    ASSERT_TRUE(SliceGame_Init());
    Turns(3);
    const int row = animalPlayGround.currentRow;
    ASSERT_EQ(animalPlayGround.rowSpeed[row], 0);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Turns(3);
    EXPECT_GT(animalPlayGround.rowSpeed[row], 0) << "the row slides right";
    EXPECT_EQ(mouseLastX, 320);
    EXPECT_EQ(mouseLastY, 460);
}

// The games that do not play with the arrows leave the D-pad to the cursor, and so does SliceGame
// while its end effect runs.
TEST_F(GamepadPlay, TheDPadMovesTheCursorInTheGamesThatDoNotReadTheArrows) {
    const struct {
        const char* name;
        void (*init)();
        void (*free)();
    } games[] = {
        {"Morpion", [] { Morpion_Init(); }, Morpion_Free},
        {"Memory", [] { Memory_Init(); }, Memory_Free},
        {"Musical", Musical_Init, Musical_Free},
        {"Taquin", [] { Taquin_Init(); }, Taquin_Free},
        {"BlocGame", [] { BlocGame_Init(); }, BlocGame_Free},
        {"Matching", [] { Matching_Init(); }, Matching_Free},
        {"SliceGame's end effect",
         [] {
             SliceGame_Init();
             gWon = true;
         },
         SliceGame_FreeGame},
    };
    SetGamepadPlay(true);
    PlugIn(true);
    for (const auto& game : games) {
        game.init();
        Turns(3);
        const int x = mouseLastX;
        Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        Turns(10);
        Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        Turns(2);
        EXPECT_LT(mouseLastX, x - 10) << game.name;
        game.free();
        gameIdleFunc = nullptr;
        MouseAt(320, 460, false);
    }
}

TEST_F(GamepadPlay, APlainJoystickMovesWithItsFirstAxesAndHatAndPressesWithItsFirstButton) {
    SetGamepadPlay(true);
    PlugIn(false);
    Turn();
    SDL_JoystickSetVirtualAxis(pad, 1, 32767);
    Turns(10);
    SDL_JoystickSetVirtualAxis(pad, 1, 0);
    EXPECT_GT(GetMouseY(), 460) << "pushed down";
    SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFT);
    Turns(10);
    EXPECT_LT(GetMouseX(), 320);
    EXPECT_TRUE(IsKeyDown(kKeyLeft));
    EXPECT_FALSE(IsMouseButtonDown());
    Button(0, true);
    Turn();
    EXPECT_TRUE(IsMouseButtonDown());
}

TEST_F(GamepadPlay, APadPulledOutWithItsButtonHeldLetsTheButtonGo) {
    SetGamepadPlay(true);
    PlugIn(true);
    Turn();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Turn();
    ASSERT_TRUE(IsMouseButtonDown());
    SDL_JoystickClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(0);
    Turn();
    EXPECT_FALSE(IsMouseButtonDown());
}

TEST_F(GamepadPlay, TheSecondButtonOfEitherKindOfPadIsHeldInTheRecordAndIsNoMouseButton) {
    const struct {
        bool controller;
        int button;
    } cases[] = {{true, SDL_CONTROLLER_BUTTON_B}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        SetGamepadPlay(true);
        PlugIn(c.controller);
        Turn();
        EXPECT_FALSE(CurrentInputRecord().padSecondButton);
        Button(c.button, true);
        Turn();
        EXPECT_TRUE(CurrentInputRecord().padSecondButton);
        EXPECT_FALSE(IsMouseButtonDown());
        TearDown();
        SetUp();
    }
}

TEST_F(GamepadPlay, WithTheSwitchOffThePadChangesNothing) {
    PlugIn(true);
    Turn();
    Stick(32767, 32767);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Turns(20);
    EXPECT_EQ(GetMouseX(), 320);
    EXPECT_EQ(GetMouseY(), 460);
    EXPECT_FALSE(IsMouseButtonDown());
    EXPECT_FALSE(IsKeyDown(kKeyRight));
}

} // namespace
