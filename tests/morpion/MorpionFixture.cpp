// The Morpion test fixture: a generated WAV for every sound of the game and a board reset.
#include "MorpionFixture.h"

#include "games/Morpion.h"
#include "games/ScreenKit.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

#include <string>

using testtone::NewTestSound;

void MorpionTest::SetUpTestSuite() { testtone::StartManualSound("morpion"); }

// Overwrites the global sound pointers without releasing them, so a test that calls it again
// midway must run TearDown first.
void MorpionTest::SetUp() {
    snd_clickmorpion = NewTestSound();
    snd_clickwrong = NewTestSound();
    morpionsnd_win[0] = NewTestSound();
    morpionsnd_win[1] = NewTestSound();
    SetBoard(".........");
    myTurn = true;
    morpion::pigDelay = 0;
    morpion::endCountdown = 0;
    morpion::matchOver = false;
}

void MorpionTest::TearDown() {
    Release(snd_clickmorpion);
    Release(snd_clickwrong);
    Release(morpionsnd_win[0]);
    Release(morpionsnd_win[1]);
}

void MorpionTest::SetBoard(const std::string& rows) {
    // A wrong length returns from this function only, before any cell changes; the calling test
    // runs on.
    ASSERT_EQ(rows.size(), 9u);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const char mark = rows[3 * r + c];
            // The text runs by rows but the field by columns: character 1 (r = 0, c = 1) lands in
            // cell 3.
            MorpionCell& cell = morpionGameField[3 * c + r];
            cell.owner = mark == 'D' ? 1 : mark == 'P' ? 2 : 0;
            cell.phase = 0;
            cell.scale = cell.owner ? 0.8f : 0;
            cell.alpha = cell.owner ? 1 : 0;
            cell.scaleSpeed = 0;
        }
    }
}

std::string MorpionTest::Board() {
    std::string rows;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The owner indexes the string directly, so it must be 0, 1 or 2.
            rows += ".DP"[morpionGameField[3 * c + r].owner];
        }
    }
    return rows;
}

void MorpionTest::Mix(unsigned frames) { VoiceLayer_MixFrames(frames, nullptr); }

void MorpionTest::PlayFrame() {
    // Animating first lets the pig see a dog come to rest in frame 20 itself: its delay of 50 runs
    // out in frame 69 and it moves in frame 70.
    for (short n = 0; n < 9; ++n) {
        Taquin_AnimateAnimal(n);
    }
    if (!myTurn) {
        Morpion_PlayForPig();
    }
}
