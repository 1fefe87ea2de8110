// The checks of where a screen's sounds come from, by mixing references by hand.
#include "support/SoundOrigins.h"

#include "platform/audio/VoiceLayer.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

namespace screen {

// Mixes references from the named files and compares them sample for sample with what was played,
// so both must cover the same number of turns. A second volume must give a different mix, which
// shows that the comparison can tell volumes apart.
void ExpectStreamedAt(const std::vector<int16_t>& played, const char* file, int volume) {
    const auto streamed = [file](int atVolume) {
        Sound reference;
        reference.OpenStream(GetResourcePath(file));
        reference.PlayStream(true);
        reference.SetVolume(atVolume);
        return MixOut(4 * kVoiceFramesPerTurn);
    };
    EXPECT_EQ(played, streamed(volume)) << file;
    EXPECT_NE(played, streamed(volume + 10)) << file;
}

void ExpectEachEffectIsItsFileAtItsVolume(const std::vector<ExpectedEffect>& effects) {
    for (const ExpectedEffect& e : effects) {
        e.sound->Play();
        const std::vector<int16_t> mixed = MixOut(2 * kVoiceFramesPerTurn);
        // Stopped before the references are mixed, so that it does not sound in them.
        e.sound->Stop();
        ASSERT_GT(Peak(mixed), 100) << e.file;
        for (const int volume : {70, 100}) {
            Sound reference;
            ASSERT_TRUE(reference.LoadSample(GetResourcePath(e.file), volume, false, 1));
            reference.Play();
            // For an effect of volume 70 the mixes must be equal at 70 (true == true) and differ
            // at 100 (false == false).
            EXPECT_EQ(mixed == MixOut(2 * kVoiceFramesPerTurn), volume == e.volume)
                << e.file << " against volume " << volume;
        }
    }
}

} // namespace screen
