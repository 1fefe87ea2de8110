// Musical's rules with real sounds made from a generated WAV, mixed only by hand a turn at a
// time, and the turn's input handed over as a value: a test sees which call sounds, and when it
// ends.
#pragma once
#include "games/MusicalState.h"
#include "games/TurnInput.h"

#include "support/TestTone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MusicalTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One turn: the animals' bounce, one step of the state machine, 1/60 s of sound mixed.
    static void Turn();
    // Turns until the state is `state` (at most `limit`); returns how many ran.
    static int TurnsUntil(int8_t state, int limit = 2000);
    // Sets the dictation to these notes, the rest empty.
    static void SetDictation(const std::vector<int8_t>& notes);
    // The notes of the dictation, up to the first empty place.
    static std::vector<int8_t> Dictation();
    // The turn's input that Turn and the tests hand to the rules.
    static TurnInput turn;
    // The pointer over animal n (or nowhere when n < 0), the button held or not.
    static void Point(int n, bool button);
    // The pointer at (x, y), the button held or not.
    static void PointAt(int x, int y, bool button);
    // True while any of the five calls sounds.
    static bool AnyCall();
    // Stops every sound of the game.
    static void Silence();
};
