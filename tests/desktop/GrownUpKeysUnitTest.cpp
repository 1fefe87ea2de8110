// The keys for grown-ups in the event pump: one act per press however long it is held, and the
// keys still reported to anyone who polls them.
#include "platform/audio/VoiceLayer.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/loop/EventPump.h"
#include "platform/loop/GrownUpKeys.h"
#include "platform/system/RunMode.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class GrownUpKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGrownUpKeysForTesting();
        VoiceLayer_SetMuted(false);
        BeginMainLoop();
    }
    void TearDown() override {
        Input_UseScript(nullptr);
        VoiceLayer_SetMuted(false);
    }
    // Plays the script, pumping events once per turn, and records the mute state of each turn.
    std::string MutedByTurn(const std::string& text, int turns) {
        Script script;
        std::string error;
        EXPECT_TRUE(ParseScript(text, &script, &error)) << error;
        ScriptPlayer player(script);
        Input_UseScript(&player);
        BeginMainLoop();
        std::string states;
        for (int turn = 0; turn < turns; ++turn) {
            PumpEvents();
            states += VoiceLayer_IsMuted() ? 'M' : '-';
            AdvanceTurn();
        }
        Input_UseScript(nullptr);
        return states;
    }
};

TEST_F(GrownUpKeys, AHeldCtrlMMutesOnceAndTheNextPressBringsTheSoundBack) {
    EXPECT_EQ(MutedByTurn("at 1 key ctrl down\nat 2 key m down\nat 5 key m up\n"
                          "at 7 key m down\nat 8 key m up\nat 8 key ctrl up\n",
                          10),
              "--MMMMM---");
}

TEST_F(GrownUpKeys, MAloneOrCtrlAloneDoesNothing) {
    EXPECT_EQ(MutedByTurn("at 1 key m down\nat 2 key m up\nat 3 key ctrl down\n", 5), "-----");
    EXPECT_EQ(MutedByTurn("at 1 key 8 down\nat 2 key m down\n", 4), "--MM") << "right Control";
}

TEST_F(GrownUpKeys, TheKeysAreStillReportedByIsKeyDown) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("at 0 key f11 down\nat 0 key ctrl down\nat 0 key m down\n"
                            "at 0 key alt down\nat 0 key return down\n",
                            &script, &error))
        << error;
    ScriptPlayer player(script);
    Input_UseScript(&player);
    PumpEvents();
    for (const int key : {20, 9, 37, 78, 7}) {
        EXPECT_TRUE(IsKeyDown(key)) << key;
    }
}
} // namespace
