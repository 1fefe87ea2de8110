// What the sound tests share: a window onto Sound's inner state, a hand-driven voice layer for
// each test, and helpers to mix and to make fixture files.
#pragma once
#include "SoundFixtures.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"
#include "sound/SoundState.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Reads and calls what Sound keeps to itself.
struct SoundTestAccess {
    static const uint8_t* Data(const Sound& s) { return s.data; }
    static const uint8_t* Data2(const Sound& s) { return s.data2; }
    static uint32_t DataLength(const Sound& s) { return s.dataLength; }
    static const char* LastError(const Sound& s) { return s.lastError; }
    static uint32_t MemPos(const Sound& s) { return s.memPos; }
    static uint32_t MemSize(const Sound& s) { return s.memSize; }
    static size_t Read(Sound* s, void* to, size_t size, size_t count) {
        return Sound::MemRead(to, size, count, s);
    }
    static int Seek(Sound* s, int64_t offset, int whence) {
        return Sound::MemSeek(s, offset, whence);
    }
    static long Tell(Sound* s) { return Sound::MemTell(s); }
    static int Close(Sound* s) { return Sound::MemClose(s); }
    // Gives s a file image of exactly image's bytes, followed in memory by one guard byte that is
    // not part of it, and parses it as a WAV file.
    static int32_t ParseWavImage(Sound& s, const std::vector<uint8_t>& image, uint8_t guard) {
        std::free(s.memData);
        s.memData = static_cast<uint8_t*>(std::malloc(image.size() + 1));
        std::copy(image.begin(), image.end(), s.memData);
        s.memData[image.size()] = guard;
        s.memSize = static_cast<uint32_t>(image.size());
        return s.ParseWav(s.memSize);
    }
    // The byte right after the file image.
    static uint8_t ByteAfterImage(const Sound& s) { return s.memData[s.memSize]; }
};

// Mixes frames by hand and returns them, two samples a frame.
inline std::vector<int16_t> Mix(uint32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    VoiceLayer_MixFrames(frames, out.data());
    return out;
}

// The output a sample s gives at a voice level, as the mixer scales it.
inline int Scaled(int s, int level) { return (s * level) >> 8; }

// Every test starts on a hand-driven voice layer and fresh module-wide state.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
        nextVoice = 0;
        effectsVolume = 100;
        musicVolume = 100;
        lastMusicVolume = -1;
    }
    void TearDown() override { VoiceLayer_Close(); }

    // Writes bytes to a fresh temporary file and returns its path.
    static std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = fixtures::TempPath(name);
        fixtures::WriteBytes(path, bytes);
        return path;
    }
};
