// A clean Morpion board with real sounds made from a generated WAV, mixed only by hand, so a
// test sees which sound was started and when it ends.
#pragma once
#include "games/MorpionState.h"

#include "support/TestTone.h"

#include <gtest/gtest.h>

#include <string>

class MorpionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Lays out the board from nine characters read row by row, top row first, left to right:
    // '.' empty, 'D' the child's dog, 'P' the pig; every animal at rest and fully shown.
    static void SetBoard(const std::string& rows);
    // The board in the same notation.
    static std::string Board();
    // Mixes output frames, running the completion routines of the sounds that end.
    static void Mix(unsigned frames);
    // One frame of animation and, on the pig's turn, the pig, as a frame of play runs them.
    static void PlayFrame();
};
