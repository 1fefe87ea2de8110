// The fixture of the SliceGame tests run in-process: the game's lasting state at its first
// values, the button up, and the game started with its real pictures and sounds; freed after.
#pragma once
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "games/Screen.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

class SliceGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sSGS = {0.5f, 1, 0, 0};
        slicegame::prevTargetAnimal = -1;
        slicegame::rowKeyLatch = false;
        slicegame::clickedButton = -1;
        slicegame::targetAlpha = 1;
        slicegame::targetScale = 0.6f;
        screen::SetInput(0, 0, false);
        ASSERT_TRUE(SliceGame_Init());
    }
    void TearDown() override {
        SliceGame_FreeGame();
        screen::ClearInput();
        gameIdleFunc = nullptr;
    }
};
