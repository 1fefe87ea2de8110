// The menu run in this process turn by turn, as the main loop runs it, on scripted input and the
// built pictures: the pulse and easing of the pictures, the overlaps, what each press does, a
// game that fails to start, the statics kept between visits; and the cursor picture's loading.
#include "app/Kiosk.h"
#include "app/Menu.h"
#include "app/MenuGames.h"
#include "app/MenuState.h"
#include "app/MouseCursor.h"
#include "app/MouseCursorState.h"
#include "app/Shell.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"
#include "sound/Sound.h"
#include "sound/SoundState.h"
#include "support/MenuEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kQuit = 4;

// Strictly inside picture i's rectangle.
bool Inside(int i, int x, int y) {
    // All four comparisons are strict, so the border lines do not count: Morpion's left border is
    // x = 455, where this is false, and x = 456 is the first column that can be inside.
    const MenuRect& r = menuHotRects[i];
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

// Stand-in games: each counts its starts and releases, and starts as the test says.
enum class StartKind { kInstallsGo, kReturnsFalse, kReturnsTrueWithoutGo, kFalseAfterGo };
StartKind startKind = StartKind::kInstallsGo;
int initCalls[8], freeCalls[8], standInFrames;

void StandInGo() { standInFrames++; }

// A template gives each picture its own plain function, so the number is known without passing any
// state through the plugged pointers. In the kFalseAfterGo case gameIdleFunc is already replaced
// when false is returned, which the menu has to undo.
template <int N> bool StandInInit() {
    initCalls[N]++;
    switch (startKind) {
    case StartKind::kInstallsGo:
        gameIdleFunc = StandInGo;
        return true;
    case StartKind::kReturnsFalse:
        return false;
    case StartKind::kReturnsTrueWithoutGo:
        return true;
    case StartKind::kFalseAfterGo:
        gameIdleFunc = StandInGo;
        return false;
    }
    // Reached only if startKind holds none of the listed values.
    return false;
}
template <int N> void StandInFree() { freeCalls[N]++; }

// Plugs stay in place until TearDown clears them; SetUp does not touch them, so a test may call
// SetUp again between cases without plugging anew.
template <int N> void Plug() { Menu_PlugGame(N, StandInInit<N>, StandInFree<N>); }

void PlugAllGames() { Plug<0>(), Plug<1>(), Plug<2>(), Plug<3>(), Plug<5>(), Plug<6>(), Plug<7>(); }

class MenuScreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Kept static so that the window is created once per process, even if the suite is set up
        // again by a repeated run.
        static GameWindow* window = nullptr;
        if (window == nullptr) {
            SetMessagesToStandardError(true);
            SetDeterministic(true); // no frame pacing
            window = new GameWindow;
            ASSERT_TRUE(window->CreateGameWindow(640, 480, 16, true, "menu tests"));
            window->SetTextureRectangleUse(false);
        }
        gameWindow = window;
        InstallMenuEntry();
        SetResourceBase(PIKORO_BUILD_DIR);
    }

    // Resets the menu's statics, which outlive Menu_Free and would otherwise leak from one test to
    // the next. Tests also call it by hand before each further case; it does not release the
    // pictures or the music, so the menu must have been freed by then.
    void SetUp() override {
        for (float& scale : menuIconScale) {
            scale = 1;
        }
        menuWavePhase = 0;
        menuStarAngle = 0;
        // The phase restarts only when the hovered picture differs from this one, so after SetUp
        // hovering picture 5 first carries the phase on, while any other picture restarts it.
        menuLastHover = 5;
        menuRefusedPicture = menuShakePicture = -1;
        menuShakeFrames = 0;
        bMUSIC = false;
        startKind = StartKind::kInstallsGo;
        standInFrames = 0;
        for (int i = 0; i < 8; i++) {
            initCalls[i] = freeCalls[i] = 0;
        }
        ClearQuitRequestForTesting();
    }

    void TearDown() override {
        Menu_Free();
        for (int i = 0; i < 8; i++) {
            Menu_PlugGame(i, nullptr, nullptr);
        }
        // The script player is a member of the fixture and dies after TearDown, so the input must
        // let go of the pointer here first.
        Input_UseScript(nullptr);
        gameIdleFunc = nullptr;
        ClearQuitRequestForTesting();
        SetKioskMode(false);
    }

    // Plays the script from turn 0 with a freshly set-up menu.
    void Start(const std::string& scriptText) {
        Script script;
        std::string error;
        ASSERT_TRUE(ParseScript(scriptText, &script, &error)) << error;
        // Assigning destroys the player of an earlier Start, whose pointer the input still holds,
        // so the new one is handed over on the very next line, before anything can read input.
        player = std::make_unique<ScriptPlayer>(std::move(script));
        Input_UseScript(player.get());
        BeginMainLoop();
        Menu_Init();
    }

    // One turn of the main loop; returns the turn just played.
    uint32_t Turn() {
        // Read before the frame is played, because the count has moved on by the time Turn
        // returns; that is why the tests name the turn just played as CurrentTurn() - 1.
        const uint32_t turn = CurrentTurn();
        // Null after a quit. A function installed during this call gets its first frame on the
        // following turn.
        if (gameIdleFunc) {
            gameIdleFunc();
        }
        ResetView();
        gameWindow->PresentFrame(false);
        return turn;
    }

    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(MenuScreen, InitLoadsBothPicturesAndInstallsTheMenuAndFreeReleasesThem) {
    Start("");
    EXPECT_EQ(gameIdleFunc, Menu_GoGameChoice);
    ASSERT_TRUE(surf_superStars && surf_pikoroMain);
    EXPECT_EQ(surf_superStars->GetWidth(), 512);
    EXPECT_TRUE(surf_superStars->repeat);
    EXPECT_EQ(surf_pikoroMain->GetWidth(), 640);
    EXPECT_EQ(surf_pikoroMain->GetHeight(), 480);
    ASSERT_NE(snd_Music, nullptr) << "the slot is filled even with music off";
    EXPECT_FALSE(snd_Music->IsPlaying());
    Menu_Free();
    EXPECT_EQ(surf_superStars, nullptr);
    EXPECT_EQ(surf_pikoroMain, nullptr);
    EXPECT_EQ(snd_Music, nullptr);
    // A second release must find the null pointers and do nothing; TearDown relies on this too,
    // since it frees the menu after tests that have already done so.
    Menu_Free();
    Turn(); // still installed, but draws nothing from released pictures
}

TEST_F(MenuScreen, TheHoveredPictureFollowsTheSineOfItsPhaseAndTheOthersEaseBack) {
    // Out, onto Taquin (the picture hovered last, so its phase goes on), onto Morpion (the phase
    // restarts), out again, back onto Morpion (the phase goes on).
    const struct {
        uint32_t turn;
        int x, y;
    } moves[] = {{0, 20, 300}, {10, 370, 370}, {40, 528, 355}, {180, 20, 300}, {220, 528, 355}};
    std::string script;
    for (const auto& m : moves) {
        script += "at " + std::to_string(m.turn) + " mouse " + std::to_string(m.x) + " " +
                  std::to_string(m.y) + "\n";
    }
    Start(script);

    // From here the test keeps its own model of the phase, the last hovered picture and the eight
    // scales, steps it once before each turn, and then compares it with the menu's statics.
    double phase = 0;
    int lastHover = 5;
    float scale[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    float morpionLargest = 1, morpionSmallest = 1;
    size_t next = 0;
    int x = 0, y = 0;
    for (uint32_t turn = 0; turn < 260; turn++) {
        if (next < std::size(moves) && moves[next].turn == turn) {
            x = moves[next].x, y = moves[next].y, next++;
        }
        // The phase advances every turn, hovered or not. Starting from 0, 62 steps reach 6.2 and
        // the 63rd gives 6.3, which is over 6.28 and becomes 0, so a cycle lasts 63 turns.
        phase += 0.1;
        if (phase > 6.28) {
            phase = 0;
        }
        for (int i = 0; i < 8; i++) {
            if (Inside(i, x, y)) {
                // The restart comes after this turn's step and before the sine is taken, so the
                // first turn on a new picture has phase 0 and scale exactly 1.
                if (lastHover != i) {
                    lastHover = i, phase = 0;
                }
                scale[i] = static_cast<float>(1 + 0.07 * std::sin(phase));
            } else if (scale[i] > 1 && (scale[i] = scale[i] - 0.005f, scale[i] < 1)) {
                scale[i] += 0.005f;
            } else if (scale[i] < 1) {
                // From below, the steps go on until 1 is reached or passed: 0.998 becomes 1.003,
                // and the branch above then holds it there.
                scale[i] += 0.005f;
            }
        }
        ASSERT_EQ(Turn(), turn);
        ASSERT_NEAR(menuWavePhase, phase, 1e-9) << "turn " << turn;
        ASSERT_EQ(menuLastHover, lastHover) << "turn " << turn;
        for (int i = 0; i < 8; i++) {
            // The scales are floats, whose steps just above 1 are about 1.2e-7, so this leaves
            // room for hardly more than one rounding step.
            ASSERT_NEAR(menuIconScale[i], scale[i], 2e-7) << "picture " << i << " turn " << turn;
        }
        // These 140 turns on Morpion cover more than two cycles of 63, so both extremes occur:
        // phase 1.6 gives a sine of 0.9996 and phase 4.7 gives -0.9999, within the tolerance of
        // 1.07 and 0.93.
        if (turn >= 40 && turn < 180) {
            morpionLargest = std::max(morpionLargest, menuIconScale[6]);
            morpionSmallest = std::min(morpionSmallest, menuIconScale[6]);
        }
        // Eleven steps, turns 0 to 10, make 1.1: picture 5 already counted as the last hovered
        // one, so arriving on it did not restart the phase.
        if (turn == 10) {
            EXPECT_NEAR(menuIconScale[5], 1 + 0.07 * std::sin(1.1), 1e-6);
        }
        if (turn == 40) {
            EXPECT_EQ(menuIconScale[6], 1.0f);
        }
    }
    EXPECT_NEAR(morpionLargest, 1.07f, 1e-4);
    EXPECT_NEAR(morpionSmallest, 0.93f, 1e-4);
}

TEST_F(MenuScreen, BothPicturesOfAnOverlapStayAtScale1) {
    const struct {
        int x, y, first, second;
    } overlaps[] = {{560, 425, 4, 6}, {230, 298, 2, 7}, {601, 429, 4, 6}, {206, 299, 2, 7}};
    for (const auto& o : overlaps) {
        SetUp();
        Start("at 0 mouse " + std::to_string(o.x) + " " + std::to_string(o.y) + "\n");
        // Each turn the lower index finds the higher one as last hovered and zeroes the phase,
        // then the higher finds the lower and zeroes it again. Both therefore draw at sin(0), and
        // the higher index is left as last hovered. Seventy turns are more than a whole cycle of
        // 63.
        for (int turn = 0; turn < 70; turn++) {
            Turn();
            ASSERT_EQ(menuIconScale[o.first], 1.0f) << o.x << ", " << o.y << " turn " << turn;
            ASSERT_EQ(menuIconScale[o.second], 1.0f) << o.x << ", " << o.y << " turn " << turn;
            ASSERT_EQ(menuWavePhase, 0.0);
            ASSERT_EQ(menuLastHover, o.second);
        }
        Menu_Free();
    }
}

TEST_F(MenuScreen, TheStateIsKeptFromOneVisitOfTheMenuToTheNext) {
    // Leaving at turn 25 catches Morpion halfway back: phase 2.4 at turn 24 gives about 1.047, and
    // five steps of 0.005 leave about 1.022 after turn 29.
    Start("at 0 mouse 528 355\nat 25 mouse 20 300\n");
    for (int turn = 0; turn < 30; turn++) {
        Turn();
    }
    const float morpionScale = menuIconScale[6];
    const double phase = menuWavePhase;
    const float angle = menuStarAngle;
    // At a scale of 1 the checks below could not tell a kept value from a reset one.
    ASSERT_NE(morpionScale, 1.0f);
    Menu_Free();
    Menu_Init();
    EXPECT_EQ(gameIdleFunc, Menu_GoGameChoice);
    EXPECT_EQ(menuIconScale[6], morpionScale);
    EXPECT_EQ(menuWavePhase, phase);
    EXPECT_EQ(menuStarAngle, angle);
    EXPECT_EQ(menuLastHover, 6);
}

bool InsideAny(int x, int y) {
    for (int i = 0; i < 8; i++) {
        if (Inside(i, x, y)) {
            return true;
        }
    }
    return false;
}

// One point on each of the four sides of every picture, the nearest to the side's middle that
// lies inside no picture.
std::vector<std::pair<int, int>> BorderPoints() {
    std::vector<std::pair<int, int>> points;
    for (const MenuRect& r : menuHotRects) {
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        for (int side = 0; side < 4; side++) {
            // The offset d runs 0, 1, -1, 2, -2 and so on, moving only along the side. The
            // picture's own border never counts as inside it, so only another picture overlapping
            // the side can push the point away from the middle.
            for (int d = 0;; d = d > 0 ? -d : 1 - d) {
                const int x = side == 0 ? r.left : side == 1 ? r.right : midX + d;
                const int y = side == 2 ? r.top : side == 3 ? r.bottom : midY + d;
                if (!InsideAny(x, y)) {
                    points.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    return points;
}

TEST_F(MenuScreen, APressOnABorderLineDoesNothing) {
    PlugAllGames();
    std::string script;
    uint32_t turn = 0;
    for (const auto& [x, y] : BorderPoints()) {
        script += "at " + std::to_string(turn) + " mouse " + std::to_string(x) + " " +
                  std::to_string(y) + "\nat " + std::to_string(turn) + " button down\nat " +
                  std::to_string(turn + 2) + " button up\n";
        // Three turns for each point: move and press on the first, release on the third. The
        // button is up before the pointer moves on, so it is never dragged across a picture.
        turn += 3;
    }
    Start(script);
    while (CurrentTurn() < turn) {
        Turn();
        ASSERT_EQ(gameIdleFunc, Menu_GoGameChoice) << "turn " << CurrentTurn() - 1;
    }
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(initCalls[i], 0) << "picture " << i;
    }
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(MenuScreen, APressJustInsideAPictureStartsItsGameAndReleasesTheMenu) {
    PlugAllGames();
    for (int picture = 0; picture < 8; picture++) {
        // The corner of each picture that lies in no other one.
        const MenuRect& r = menuHotRects[picture];
        // One pixel in from the border is the first place the strict test accepts. Picture 2
        // shares its lower left with picture 7, and picture 4 its upper part with picture 6, hence
        // the different corners.
        const int x = picture == 2 ? r.right - 1 : r.left + 1;
        const int y = picture == kQuit || picture == 7 ? r.bottom - 1 : r.top + 1;
        SetUp();
        Start("at 0 mouse " + std::to_string(x) + " " + std::to_string(y) + "\nat 3 button down\n");
        // Three turns of hovering without the button, to show that the pointer alone starts
        // nothing.
        for (int turn = 0; turn < 3; turn++) {
            Turn();
        }
        ASSERT_EQ(gameIdleFunc, Menu_GoGameChoice);
        Turn();
        EXPECT_EQ(surf_pikoroMain, nullptr) << "picture " << picture;
        EXPECT_EQ(surf_superStars, nullptr);
        EXPECT_EQ(snd_Music, nullptr);
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(initCalls[i], i == picture && i != kQuit)
                << "pressed " << picture << " game " << i;
        }
        EXPECT_EQ(gameIdleFunc, picture == kQuit ? nullptr : StandInGo) << "picture " << picture;
        EXPECT_EQ(IsQuitRequested(), picture == kQuit);
        ClearQuitRequestForTesting();
    }
}

TEST_F(MenuScreen, APressInAnOverlapQuitsOrStartsMemoryInIndexOrder) {
    PlugAllGames();
    Start("at 0 mouse 230 298\nat 1 button down\n");
    Turn();
    Turn();
    // Both rectangles contain the point, and the lower index wins: 2 before 7 here, and 4 before 6
    // in the second half. The first Turn only places the pointer; the second plays the press.
    EXPECT_EQ(initCalls[2], 1);
    EXPECT_EQ(initCalls[7], 0);

    SetUp();
    Start("at 0 mouse 560 425\nat 1 button down\n");
    Turn();
    Turn();
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_EQ(gameIdleFunc, nullptr);
    EXPECT_EQ(initCalls[6], 0);
}

// In kiosk mode a press held anywhere on the door, Morpion's corner under it too, starts
// nothing and releases nothing; once the button is up, a press on Morpion still starts it.
TEST_F(MenuScreen, InKioskModeAPressOnTheDoorLeavesTheMenuAsItIs) {
    PlugAllGames();
    SetKioskMode(true);
    const int points[][2] = {{560, 425}, {601, 429}, {552, 421}, {593, 447}, {634, 474}};
    std::string script;
    uint32_t turn = 0;
    for (const auto& p : points) {
        script += "at " + std::to_string(turn) + " mouse " + std::to_string(p[0]) + " " +
                  std::to_string(p[1]) + "\nat " + std::to_string(turn + 1) + " button down\nat " +
                  std::to_string(turn + 4) + " button up\n";
        // The button goes down one turn after the move and up on the fifth turn, so each press is
        // held for three turns before the next point.
        turn += 5;
    }
    Start(script + "at " + std::to_string(turn) + " mouse 528 355\nat " + std::to_string(turn) +
          " button down\n");
    // Taken after Start, when Menu_Init has filled the slot; a menu that was released during the
    // door presses would not keep this pointer.
    const Sound* music = snd_Music;
    while (CurrentTurn() < turn) {
        Turn();
        ASSERT_EQ(gameIdleFunc, Menu_GoGameChoice) << "turn " << CurrentTurn() - 1;
        ASSERT_EQ(snd_Music, music);
        ASSERT_EQ(menuShakePicture, -1) << "the door does not shake";
    }
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(initCalls[i], 0) << "picture " << i;
    }
    EXPECT_FALSE(IsQuitRequested());
    // This is turn 25, the first with the pointer on Morpion's own area, pressed again after the
    // release at turn 24.
    Turn();
    EXPECT_EQ(initCalls[6], 1) << "Morpion away from the door";
}

TEST_F(MenuScreen, HoldingTheButtonWhileMovingOntoAPictureStartsItOnceStrictlyInside) {
    // The press at turn 0 happens outside the picture, so the start at turn 6 depends on the
    // button being held, not on it going down inside.
    Plug<6>();
    // From Morpion's left border one pixel a turn to the right, the button held all along.
    Start("at 0 mouse 454 355\nat 0 button down\nat 3 mouse 455 355\nat 6 mouse 456 355\n");
    for (uint32_t turn = 0; turn < 6; turn++) {
        Turn();
        ASSERT_EQ(initCalls[6], 0) << "turn " << turn;
    }
    Turn();
    EXPECT_EQ(initCalls[6], 1);
    EXPECT_EQ(gameIdleFunc, StandInGo);
}

TEST_F(MenuScreen, AGameStartedFromTheMenuComesBackThroughGoToMenu) {
    Plug<6>();
    Start(replay::EnterGame(replay::Game::Morpion, 0, 2).Lines());
    for (int turn = 0; turn < 8; turn++) {
        Turn();
    }
    EXPECT_EQ(standInFrames, 5);
    GoToMenu();
    EXPECT_EQ(gameIdleFunc, Menu_GoGameChoice);
    ASSERT_NE(surf_pikoroMain, nullptr);
    Turn();
    EXPECT_EQ(initCalls[6], 1);
}

// Two seconds of what the voices play, mixed by hand.
std::vector<int16_t> MixTwoSeconds() {
    // The mixer is asked for frames of two samples each, so the buffer holds the rate times two
    // seconds times two channels.
    std::vector<int16_t> out(size_t{2} * kVoiceOutputRate * 2);
    VoiceLayer_MixFrames(2 * kVoiceOutputRate, out.data());
    return out;
}

TEST_F(MenuScreen, AMenuInitWithTheMusicSlotStillFilledLeavesOneMusicPlaying) {
    ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
    bMUSIC = true;
    Menu_Init();
    const std::vector<int16_t> once = MixTwoSeconds();
    Menu_Free();
    // Counted while no menu music exists, so that after the two Menu_Init calls below exactly one
    // more Sound may be alive.
    const int32_t soundsBefore = soundCount;
    Menu_Init();
    Menu_Init();
    EXPECT_EQ(soundCount, soundsBefore + 1) << "the first music's Sound was not released";
    const std::vector<int16_t> twice = MixTwoSeconds();
    Menu_Free();
    VoiceLayer_Close();
    ASSERT_EQ(twice.size(), once.size());
    // Without this, two silent buffers would pass the comparison that follows.
    EXPECT_GT(*std::max_element(once.begin(), once.end()), 1000) << "the menu music plays";
    // Both mixes begin right after a Menu_Init, so a single music gives identical samples; a
    // second one still playing would be added on top and change them.
    EXPECT_TRUE(twice == once) << "a second music plays under the new one";
}

TEST_F(MenuScreen, AGameThatCannotStartLeavesTheChildInAWorkingMenu) {
    for (StartKind kind :
         {StartKind::kReturnsFalse, StartKind::kReturnsTrueWithoutGo, StartKind::kFalseAfterGo}) {
        SetUp();
        // Must follow SetUp, which would set it back to kInstallsGo.
        startKind = kind;
        Plug<2>();
        // Pressed at turn 3 and held to turn 8, then pressed again at turn 12.
        Start("at 0 mouse 312 221\nat 3 button down\nat 9 button up\nat 12 button down\n");
        for (uint32_t turn = 0; turn < 16; turn++) {
            Turn();
            // One attempt per press: the failed start at turn 3 is not repeated while the button
            // stays down to turn 8, and only the new press at turn 12 makes a second one.
            const int expected = turn < 3 ? 0 : turn < 12 ? 1 : 2;
            ASSERT_EQ(initCalls[2], expected) << "kind " << int(kind) << " turn " << turn;
            ASSERT_EQ(freeCalls[2], expected) << "its Free releases what it made";
            ASSERT_EQ(gameIdleFunc, Menu_GoGameChoice);
            ASSERT_TRUE(surf_pikoroMain && surf_superStars && snd_Music);
            ASSERT_EQ(surf_pikoroMain->GetWidth(), 640);
        }
        EXPECT_EQ(menuShakePicture, 2);
        EXPECT_EQ(standInFrames, 0);
        Menu_Free();
    }
}

// At namespace scope because the message hook is a plain function and has nowhere else to put what
// it receives.
std::vector<std::string> shownMessages;

void RecordMessage(const char* message, const char* title) {
    shownMessages.push_back(std::string(title) + ": " + message);
}

TEST_F(MenuScreen, TheCursorLoadsItsPictureAndAMissingPictureFailsWithTheLoadersMessage) {
    FreeMouseCursor(); // before any load: nothing to release
    Start("at 0 mouse 100 100\n");
    DisplayMouse(); // nothing loaded yet: draws nothing
    ASSERT_TRUE(InitMouseCursor());
    ASSERT_NE(surf_mouse, nullptr);
    const Surface* loaded = surf_mouse;
    EXPECT_GT(surf_mouse->GetWidth(), 15);
    EXPECT_GT(surf_mouse->GetHeight(), 15);
    ASSERT_TRUE(InitMouseCursor()) << "a second load reuses the surface";
    EXPECT_EQ(surf_mouse, loaded);
    FreeMouseCursor();
    EXPECT_EQ(surf_mouse, nullptr);
    FreeMouseCursor();

    // A writable array, since mkdtemp replaces the X characters in place with the name it created.
    char emptyFolder[] = "/tmp/pikoro-no-data-XXXXXX";
    ASSERT_NE(mkdtemp(emptyFolder), nullptr);
    SetResourceBase(emptyFolder);
    SetMessageHookForTesting(RecordMessage);
    shownMessages.clear();
    EXPECT_FALSE(InitMouseCursor());
    // The hook and the resource base are put back before the last checks, so later tests load from
    // the build folder again and their messages are not recorded here.
    SetMessageHookForTesting(nullptr);
    SetResourceBase(PIKORO_BUILD_DIR);
    rmdir(emptyFolder);
    EXPECT_EQ(shownMessages.size(), 1u) << "the load tells why";
    FreeMouseCursor();
}

} // namespace
