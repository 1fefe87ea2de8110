// Rewinding the music on a crafted file: a page of a stream that never began, placed between the
// setup header and the first audio page, must not turn the rewind into a crash.
#include "SoundTestSupport.h"

namespace {

const std::string kForeignPageFile = PIKORO_TEST_DATA_DIR "/fixtures/foreign-page-rewind.ogg";

TEST_F(SoundTest, RewindingPastAPageOfAStreamThatNeverBeganKeepsPlaying) {
    ASSERT_FALSE(fixtures::ReadBytes(kForeignPageFile).empty());
    Sound s;
    ASSERT_TRUE(s.OpenStream(kForeignPageFile.c_str()));
    s.SetVolume(100);
    s.PlayStream(true);
    // The track lasts 4000 frames: this passes its loop point a dozen times.
    const std::vector<int16_t> first = Mix(16 * 1024);
    EXPECT_TRUE(s.IsPlaying());
    s.PlayStream(true);
    const std::vector<int16_t> again = Mix(16 * 1024);
    EXPECT_TRUE(s.IsPlaying());
    // Each start plays the same track from the same first sample.
    EXPECT_EQ(first, again);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](int16_t v) { return v != 0; }));
}

} // namespace
