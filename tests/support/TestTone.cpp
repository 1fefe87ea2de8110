// The test tone: written once per process, loaded as an effect for each test.
#include "support/TestTone.h"

#include "SoundFixtures.h"

#include "platform/audio/VoiceLayer.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace testtone {

namespace {
// Writes a tone file and hands out effects loaded from it. StartManualSound comes first, as it
// sets the path the other two functions use.
std::string tonePath;
} // namespace

void StartManualSound(const std::string& tag) {
    // A failure returns from this function only, before the tone is written; the calling test goes
    // on.
    ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
    tonePath = ::testing::TempDir() + tag + "_test_sound_" + std::to_string(getpid()) + ".wav";
    using namespace fixtures;
    WriteBytes(tonePath, WavBytes(1, 44100, 16,
                                  LittleEndianBytes(Tone(kTestSoundFrames, 1, 44100, 441, 8000))));
    SetDeterministic(true);
    BeginMainLoop();
}

const std::string& Path() { return tonePath; }

Sound* NewTestSound() {
    Sound* sound = new Sound();
    // The effect is returned even when the load fails, and the caller owns it.
    EXPECT_TRUE(sound->LoadSample(tonePath.c_str(), 70, false, 1));
    return sound;
}

} // namespace testtone
