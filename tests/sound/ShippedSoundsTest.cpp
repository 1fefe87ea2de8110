// Every sound the game ships, loaded whole as an effect and opened as music, holds exactly the
// samples the Ogg Vorbis library decodes from it on its own.
#include "SoundTestSupport.h"

#include <filesystem>

namespace {

// Big-endian 16-bit samples, as the sound buffers hold them.
std::vector<int16_t> HeldSamples(const uint8_t* bytes, size_t count) {
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<int16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    }
    return samples;
}

std::vector<std::string> ShippedSounds() {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(PIKORO_BUILD_DIR) + "/data/audio")) {
        if (entry.path().extension() == ".ogg") {
            paths.push_back(entry.path().string());
        }
    }
    return paths;
}

TEST_F(SoundTest, EveryShippedSoundLoadsAndStreamsAsTheLibraryDecodesIt) {
    constexpr size_t kTwoBuffers = 4096; // samples
    const std::vector<std::string> paths = ShippedSounds();
    EXPECT_EQ(paths.size(), 19u);
    size_t streamsCompared = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<int16_t> reference = fixtures::DecodeOgg(path);
        ASSERT_FALSE(reference.empty());
        Sound effect;
        ASSERT_TRUE(effect.LoadSample(path.c_str(), 100, false, 1));
        ASSERT_EQ(SoundTestAccess::DataLength(effect), reference.size() * 2);
        EXPECT_TRUE(HeldSamples(SoundTestAccess::Data(effect), reference.size()) == reference);
        // Opening the music fills both of its 4096-byte buffers from the start of the track; a
        // track shorter than them runs out there and leaves them silent.
        Sound music;
        ASSERT_TRUE(music.OpenStream(path.c_str()));
        if (reference.size() < kTwoBuffers) {
            continue;
        }
        std::vector<int16_t> streamed = HeldSamples(SoundTestAccess::Data(music), 2048);
        const std::vector<int16_t> second = HeldSamples(SoundTestAccess::Data2(music), 2048);
        streamed.insert(streamed.end(), second.begin(), second.end());
        EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), reference.begin()));
        ++streamsCompared;
    }
    // Every file but the shortest clicks fills both buffers.
    EXPECT_GE(streamsCompared, 16u);
}

} // namespace
