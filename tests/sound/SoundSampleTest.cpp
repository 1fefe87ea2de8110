// Sound effects: volume levels, voices, file kinds, playing, cutting, looping, WAV parsing and
// files that are broken.
#include "SoundTestSupport.h"
#include <cstring>

using fixtures::Chunk;

namespace {

// A mono 44 100 Hz 16-bit WAV file whose frames all hold one value.
std::vector<uint8_t> ConstantWav(int value, uint32_t frames) {
    return fixtures::WavBytes(1, 44100, 16,
                              fixtures::LittleEndianBytes(std::vector<int16_t>(frames, value)));
}

// Distinct values frame by frame, so that a shifted or doubled sound shows.
std::vector<int16_t> Ramp(uint32_t frames) {
    std::vector<int16_t> samples;
    for (uint32_t i = 0; i < frames; ++i) {
        // The remainder is made signed before the subtraction, so the values run from -10000 to
        // 9999: frame 0 is -10000, frame 1 is -9963. 37 shares no factor with 20000, so no value
        // repeats within 20000 frames.
        samples.push_back(static_cast<int16_t>(static_cast<int>(i * 37 % 20000) - 10000));
    }
    return samples;
}

// Frames whose left sample is not silent.
int SoundingFrames(const std::vector<int16_t>& out) {
    int n = 0;
    // The mixed output is interleaved stereo, so a step of 2 visits the left samples.
    for (size_t i = 0; i < out.size(); i += 2) {
        n += out[i] != 0;
    }
    return n;
}

// A volume in percent and the level from 0 to 255 it must turn into. The level is percent * 255 /
// 100 rounded down: 5 gives 12 and 50 gives 127. Anything above 100 stays at 255, as the row for
// 250 shows.
struct LevelCase {
    int percent;
    int level;
};

class SoundVolumeTable : public SoundTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SoundVolumeTable, PercentStoredBeforePlayGivesItsLevelOnPlay) {
    Sound s;
    ASSERT_TRUE(s.LoadSample(File("level.wav", ConstantWav(16384, 1000)).c_str(), 80, false, 1));
    // Replaces the 80 given to LoadSample while nothing is playing. If the new value were not kept
    // for the later Play, the rows would come out at level 204.
    s.SetVolume(GetParam().percent);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(SoundingFrames(Mix(50)), 0);
    s.Play();
    const std::vector<int16_t> out = Mix(8);
    // Goes over left and right alike: a mono sample has to reach both sides at the same level.
    for (int16_t v : out) {
        EXPECT_EQ(v, Scaled(16384, GetParam().level));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SoundVolumeTable,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{5, 12}, LevelCase{30, 76},
                                           LevelCase{40, 102}, LevelCase{50, 127},
                                           LevelCase{60, 153}, LevelCase{70, 178},
                                           LevelCase{80, 204}, LevelCase{100, 255},
                                           LevelCase{250, 255}));

TEST_F(SoundTest, SetVolumeActsAtOnceOnAPlayingSampleWithTheEffectsScale) {
    Sound s;
    ASSERT_TRUE(s.LoadSample(File("live.wav", ConstantWav(16384, 1000)).c_str(), 80, false, 1));
    s.Play();
    // 80 percent is level 204. The indexes 0 and 1 in this test pick the left and the right sample
    // of the first mixed frame.
    EXPECT_EQ(Mix(4)[0], Scaled(16384, 204));
    s.SetVolume(60);
    EXPECT_EQ(Mix(4)[1], Scaled(16384, 153));
    effectsVolume = 50;
    s.SetVolume(-1); // re-applies 60 percent with the new scale: 50 * 153 / 100
    EXPECT_EQ(Mix(4)[0], Scaled(16384, 76));
}

struct VoicesCase {
    int16_t asked;
    int voices;
};

class SoundVoices : public SoundTest, public ::testing::WithParamInterface<VoicesCase> {};

TEST_P(SoundVoices, AsManyCopiesSoundAtOnceAsTheSampleHasVoices) {
    Sound s;
    // The value is small on purpose: ten copies add up to about 2560, far below the 16-bit limit,
    // so the sum shows how many voices sound.
    ASSERT_TRUE(s.LoadSample(File("voices.wav", ConstantWav(256, 1000)).c_str(), 100, false,
                             GetParam().asked));
    // Twelve plays are more than the highest voice count, 10. The surplus plays must not add to
    // the sum, even in the rows where one voice is expected.
    for (int i = 0; i < 12; ++i) {
        s.Play();
    }
    EXPECT_EQ(Mix(1)[0], GetParam().voices * Scaled(256, 255));
}

// Requests of 0 and -3 are raised to one voice, and 12 is cut to ten.
INSTANTIATE_TEST_SUITE_P(Counts, SoundVoices,
                         ::testing::Values(VoicesCase{0, 1}, VoicesCase{-3, 1}, VoicesCase{1, 1},
                                           VoicesCase{5, 5}, VoicesCase{10, 10},
                                           VoicesCase{12, 10}));

// Name and content vary separately, which shows that the name picks the decoder. "c.OGG" holds Ogg
// data but is read as WAV and fails, since the match is case-sensitive; "e.ogg.bak" holds WAV
// data, is read as Ogg and fails too.
struct PathCase {
    const char* name;
    bool oggContent;
    bool loads;
};

class SoundPathKind : public SoundTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(SoundPathKind, OggAnywhereInThePathMeansOggVorbisElseWav) {
    const std::vector<uint8_t> bytes =
        GetParam().oggContent
            ? fixtures::OggBytes(fixtures::Tone(4000, 1, 44100, 440, 8000), 1, 44100)
            : ConstantWav(1000, 500);
    Sound s;
    EXPECT_EQ(s.LoadSample(File(GetParam().name, bytes).c_str(), 80, false, 1), GetParam().loads);
    // Called after a refused load as well, where it must start nothing.
    s.Play();
    EXPECT_EQ(s.IsPlaying(), GetParam().loads);
    // A threshold and not an exact count, because a decoded sine may pass through zero. The
    // constant WAV has 500 frames, so it fills all 400.
    EXPECT_EQ(SoundingFrames(Mix(400)) > 300, GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SoundPathKind,
    ::testing::Values(PathCase{"a.ogg", true, true}, PathCase{"b.ogg.bak", true, true},
                      PathCase{"c.OGG", true, false}, PathCase{"d.OGG", false, true},
                      PathCase{"e.ogg.bak", false, false}, PathCase{"f.wav", false, true}));

TEST_F(SoundTest, PlayOnASoundWithNothingLoadedDoesNothing) {
    Sound never;
    never.Play();
    never.SetVolume(50);
    EXPECT_FALSE(never.IsPlaying());

    Sound missing;
    EXPECT_FALSE(missing.LoadSample(fixtures::TempPath("no-such-file.wav").c_str(), 80, false, 1));
    missing.Play();
    EXPECT_FALSE(missing.IsPlaying());

    Sound reloaded;
    ASSERT_TRUE(
        reloaded.LoadSample(File("good.wav", ConstantWav(1000, 500)).c_str(), 80, false, 1));
    // A failed load on a sound that already held a good sample. The old sample must not remain
    // playable.
    EXPECT_FALSE(reloaded.LoadSample(File("empty.wav", {}).c_str(), 80, false, 1));
    reloaded.Play();
    EXPECT_FALSE(reloaded.IsPlaying());
    // 600 frames are more than the 500 of the earlier good sample, so leftovers of it would be
    // heard.
    EXPECT_EQ(SoundingFrames(Mix(600)), 0);
}

TEST_F(SoundTest, PlayingAOneVoiceSampleAgainCutsItAndStartsOver) {
    const std::vector<int16_t> ramp = Ramp(500);
    Sound s;
    ASSERT_TRUE(s.LoadSample(
        File("ramp.wav", fixtures::WavBytes(1, 44100, 16, fixtures::LittleEndianBytes(ramp)))
            .c_str(),
        100, false, 1));
    s.Play();
    // Moves the first play on to frame 100, so that starting over can be told from carrying on.
    Mix(100);
    s.Play();
    const std::vector<int16_t> out = Mix(50);
    for (size_t i = 0; i < 50; ++i) {
        // The frames must match the ramp from its start. If the first voice were still sounding,
        // its frames from 100 on would be added and the values would differ.
        ASSERT_EQ(out[2 * i], Scaled(ramp[i], 255)) << "frame " << i;
    }
}

TEST_F(SoundTest, NonLoopingSampleStopsPlayingAtItsLastFrame) {
    const std::vector<int16_t> ramp = Ramp(300);
    Sound s;
    ASSERT_TRUE(s.LoadSample(
        File("once.wav", fixtures::WavBytes(1, 44100, 16, fixtures::LittleEndianBytes(ramp)))
            .c_str(),
        100, false, 1));
    s.Play();
    // One frame short of the end the sample still counts as playing; mixing that last frame alone
    // must end it, without waiting for further output.
    Mix(299);
    EXPECT_TRUE(s.IsPlaying());
    Mix(1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(SoundingFrames(Mix(50)), 0);
}

TEST_F(SoundTest, LoopingSampleSoundsAgainUntilStopped) {
    const std::vector<int16_t> ramp = Ramp(300);
    Sound s;
    ASSERT_TRUE(s.LoadSample(
        File("loop.wav", fixtures::WavBytes(1, 44100, 16, fixtures::LittleEndianBytes(ramp)))
            .c_str(),
        100, true, 1));
    s.Play();
    // Three full passes and 7 frames, 907 in all. Frame 300 must be ramp frame 0 again, so a gap
    // or a doubled frame at the seam shows.
    const std::vector<int16_t> out = Mix(3 * 300 + 7);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        ASSERT_EQ(out[2 * i], Scaled(ramp[i % 300], 255)) << "frame " << i;
    }
    EXPECT_TRUE(s.IsPlaying());
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(SoundingFrames(Mix(50)), 0);
}

TEST_F(SoundTest, EightBitWavIsKeptAsItIsAndSixteenBitIsHeldBigEndian) {
    std::vector<uint8_t> bytes8;
    for (int i = 0; i < 256; ++i) {
        // 7 is odd, so the 256 products modulo 256 give each byte value exactly once, in mixed
        // order.
        bytes8.push_back(static_cast<uint8_t>(i * 7 % 256));
    }
    Sound s8;
    ASSERT_TRUE(s8.LoadSample(File("eight.wav", fixtures::WavBytes(1, 44100, 8, bytes8)).c_str(),
                              100, false, 1));
    ASSERT_EQ(SoundTestAccess::DataLength(s8), 256u);
    EXPECT_EQ(std::memcmp(SoundTestAccess::Data(s8), bytes8.data(), 256), 0);
    s8.Play();
    const std::vector<int16_t> out8 = Mix(256);
    for (size_t i = 0; i < 256; ++i) {
        // 8-bit WAV samples are unsigned with silence at 128: byte 0 stands for -32768 and byte
        // 255 for 32512. The comparison allows a difference of 2.
        EXPECT_NEAR(out8[2 * i], Scaled((bytes8[i] - 128) * 256, 255), 2) << "frame " << i;
    }

    std::vector<int16_t> stereo;
    for (int16_t v : Ramp(200)) {
        stereo.push_back(v);
        // The right side is the left one negated, so swapped or merged channels show.
        stereo.push_back(static_cast<int16_t>(-v));
    }
    const std::vector<uint8_t> little = fixtures::LittleEndianBytes(stereo);
    Sound s16;
    ASSERT_TRUE(s16.LoadSample(
        File("sixteen.wav", fixtures::WavBytes(2, 44100, 16, little)).c_str(), 100, false, 1));
    ASSERT_EQ(SoundTestAccess::DataLength(s16), little.size());
    for (size_t i = 0; i < little.size(); i += 2) {
        // The file's low byte comes first and its high byte second; in memory each pair must be
        // the other way round, with the length unchanged.
        ASSERT_EQ(SoundTestAccess::Data(s16)[i], little[i + 1]);
        ASSERT_EQ(SoundTestAccess::Data(s16)[i + 1], little[i]);
    }
    s16.Play();
    const std::vector<int16_t> out16 = Mix(200);
    // Mix(200) returns 400 values, one for each entry of stereo.
    for (size_t i = 0; i < out16.size(); ++i) {
        ASSERT_EQ(out16[i], Scaled(stereo[i], 255)) << "sample " << i;
    }
}

// A chunk that holds the letters "data" one byte in, followed by a length and four samples.
Chunk HiddenData(const std::string& id, const std::vector<int16_t>& samples) {
    // The length field says 8 bytes, which is four 16-bit samples. The one byte in front puts the
    // letters at an offset that a walk from chunk to chunk would not stop at.
    Chunk chunk{id, {'x', 'd', 'a', 't', 'a', 8, 0, 0, 0}};
    const std::vector<uint8_t> bytes = fixtures::LittleEndianBytes(samples);
    chunk.body.insert(chunk.body.end(), bytes.begin(), bytes.end());
    return chunk;
}

TEST_F(SoundTest, FirstLettersDataAnywhereInTheFileAreTheData) {
    const std::vector<int16_t> hidden = {1000, 2000, 3000, 4000};
    const Chunk real{"data", fixtures::LittleEndianBytes(Ramp(100))};
    // Both files also hold a proper data chunk of 100 frames further on. The second has its format
    // chunk after the hidden letters, so the format must be found wherever it stands.
    const std::vector<std::vector<uint8_t>> files = {
        fixtures::RiffBytes(
            {fixtures::FormatChunk(1, 44100, 16), HiddenData("junk", hidden), real}),
        fixtures::RiffBytes(
            {HiddenData("LIST", hidden), fixtures::FormatChunk(1, 44100, 16), real}),
    };
    for (size_t f = 0; f < files.size(); ++f) {
        Sound s;
        ASSERT_TRUE(s.LoadSample(File("hidden.wav", files[f]).c_str(), 100, false, 1)) << f;
        s.Play();
        const std::vector<int16_t> out = Mix(20);
        for (size_t i = 0; i < 20; ++i) {
            // Four hidden samples and then silence: hearing more would mean that the real chunk,
            // or bytes beyond the stated length, had been used.
            EXPECT_EQ(out[2 * i], i < 4 ? Scaled(hidden[i], 255) : 0)
                << "file " << f << " frame " << i;
        }
    }
}

// A WAV image with something wrong and what must come of it: refused, or loaded with the whole
// frames that are really there.
struct BadWavCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loads;
    int frames; // frames heard when it loads
};

std::vector<uint8_t> Ones(size_t bytes) {
    std::vector<uint8_t> out(bytes);
    for (size_t i = 0; i < bytes; ++i) {
        out[i] = i % 2 == 0 ? 0xE8 : 0x03; // 1000, little-endian
    }
    return out;
}

std::vector<BadWavCase> BadWavCases() {
    const Chunk mono = fixtures::FormatChunk(1, 44100, 16);
    std::vector<uint8_t> tagAtEnd = fixtures::RiffBytes({mono, Chunk{"junk", {1, 2, 3, 4}}});
    // The letters are followed by two of the four length bytes, so reading the length would run
    // past the end of the image.
    tagAtEnd.insert(tagAtEnd.end(), {'d', 'a', 't', 'a', 40, 0});
    std::vector<uint8_t> fmtCut = fixtures::RiffBytes({Chunk{"data", Ones(40)}});
    const std::vector<uint8_t> fmtBody = mono.body;
    // This format chunk claims 16 bytes but 10 follow. It comes after the data, so the file ends
    // inside it.
    fmtCut.insert(fmtCut.end(), {'f', 'm', 't', ' ', 16, 0, 0, 0});
    fmtCut.insert(fmtCut.end(), fmtBody.begin(), fmtBody.begin() + 10);
    Chunk noChannels = fixtures::FormatChunk(1, 44100, 16);
    // Low byte of the channel count, turning 1 into 0.
    noChannels.body[2] = 0;
    // What is kept is whole frames present in the file. A claimed 100000 bytes with 40 there gives
    // 20 mono frames, 41 bytes give 20 as well, and 6 bytes of 4-byte stereo frames give 1. Where
    // less than one frame is left, the load fails.
    return {
        {"no fmt chunk", fixtures::RiffBytes({Chunk{"data", Ones(40)}}), false, 0},
        {"data longer than the file", fixtures::RiffBytes({mono, Chunk{"data", Ones(40), 100000}}),
         true, 20},
        {"odd 16-bit length", fixtures::RiffBytes({mono, Chunk{"data", Ones(41)}}), true, 20},
        {"part of a stereo frame",
         fixtures::RiffBytes({fixtures::FormatChunk(2, 44100, 16), Chunk{"data", Ones(6)}}), true,
         1},
        {"less than one stereo frame",
         fixtures::RiffBytes({fixtures::FormatChunk(2, 44100, 16), Chunk{"data", Ones(2)}}), false,
         0},
        {"data tag without its length", tagAtEnd, false, 0},
        {"fmt cut short at the end", fmtCut, false, 0},
        {"24-bit samples",
         fixtures::RiffBytes({fixtures::FormatChunk(1, 44100, 24), Chunk{"data", Ones(60)}}), false,
         0},
        {"no channels", fixtures::RiffBytes({noChannels, Chunk{"data", Ones(40)}}), false, 0},
        {"empty data", fixtures::RiffBytes({mono, Chunk{"data", {}}}), false, 0},
        {"one byte of 16-bit data", fixtures::RiffBytes({mono, Chunk{"data", Ones(1)}}), false, 0},
        {"only RIFF", {'R', 'I', 'F', 'F'}, false, 0},
        {"only da", {'d', 'a'}, false, 0},
        {"empty file", {}, false, 0},
    };
}

TEST_F(SoundTest, BrokenWavFilesAreRefusedOrTrimmedToTheFile) {
    for (const BadWavCase& c : BadWavCases()) {
        SCOPED_TRACE(c.name);
        // A copy of exactly the file's size, so that a read past the image shows under the
        // address sanitizer.
        Sound s;
        EXPECT_EQ(s.LoadSample(File("bad.wav", c.bytes).c_str(), 100, false, 1), c.loads);
        s.Play();
        EXPECT_EQ(s.IsPlaying(), c.loads);
        EXPECT_EQ(SoundingFrames(Mix(200)), c.frames);
        // The 200 frames mixed above outlast the longest case of 20, so a loaded sample has ended
        // by now too.
        EXPECT_FALSE(s.IsPlaying());
    }
}

// A data chunk at the very end of the image and the number of bytes that must be kept of it.
struct ImageEndCase {
    const char* name;
    int channels;
    size_t dataBytes; // the data chunk runs to the end of the file
    uint32_t kept;
};

// The byte-pair swap of 16-bit data stays inside the file image, whatever the format claims.
TEST_F(SoundTest, SixteenBitDataAtTheEndOfTheFileIsSwappedWithoutTouchingTheByteAfterIt) {
    // Trimming goes down to whole frames: 41 mono bytes leave 40, 7 stereo bytes leave 4. With no
    // channels there is no frame size to go by, and the length is cut to whole 16-bit samples, so
    // 41 leaves 40 and 1 leaves 0.
    const ImageEndCase cases[] = {
        {"mono, odd length", 1, 41, 40},
        {"stereo, part frame", 2, 7, 4},
        {"no channels, odd length", 0, 41, 40},
        {"no channels, one byte", 0, 1, 0},
    };
    for (const ImageEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Chunk format = fixtures::FormatChunk(1, 44100, 16);
        format.body[2] = static_cast<uint8_t>(c.channels);
        // RiffBytes adds no pad byte, so the last data byte is also the last byte of the image.
        const std::vector<uint8_t> image =
            fixtures::RiffBytes({format, Chunk{"data", Ones(c.dataBytes)}});
        Sound s;
        // 0xA5 is the guard value for the byte after the image. Swapping an odd last byte with its
        // neighbour would change it, and the check two lines below would fail.
        EXPECT_EQ(SoundTestAccess::ParseWavImage(s, image, 0xA5), static_cast<int32_t>(c.kept));
        EXPECT_EQ(SoundTestAccess::DataLength(s), c.kept);
        EXPECT_EQ(SoundTestAccess::ByteAfterImage(s), 0xA5);
    }
}

// The data here is 60 bytes, ten whole frames of 6 bytes, so it is the 24-bit format and not a
// lack of data that makes the load fail.
TEST_F(SoundTest, AFormatTheVoicesCannotPlayLeavesTheHeaderMessage) {
    Sound s;
    EXPECT_FALSE(s.LoadSample(
        File("24.wav",
             fixtures::RiffBytes({fixtures::FormatChunk(2, 44100, 24), Chunk{"data", Ones(60)}}))
            .c_str(),
        100, false, 1));
    EXPECT_STREQ(SoundTestAccess::LastError(s), "can't create sound header ( makeSoundHandle ) ");
}

// A header at or just beyond one of the limits. Most limits come as a pair of neighbours, such as
// 999 and 1000 Hz, so a bound that is off by one shows.
struct HeaderLimitCase {
    const char* name;
    int channels;
    uint32_t rate;
    int bits;
    bool loads;
};

// The voices take 1 to 8 channels, 1000 to 384000 Hz, 8 or 16 bits; any other header fails.
TEST_F(SoundTest, SoundHeadersBeyondTheVoicesLimitsFailWithTheHeaderMessage) {
    const HeaderLimitCase cases[] = {
        {"9 channels", 9, 44100, 16, false}, {"8 channels", 8, 44100, 16, true},
        {"500 Hz", 1, 500, 16, false},       {"999 Hz", 1, 999, 8, false},
        {"1000 Hz", 1, 1000, 16, true},      {"384000 Hz", 2, 384000, 16, true},
        {"384001 Hz", 2, 384001, 16, false}, {"8 bits", 1, 22050, 8, true},
        {"32 bits", 1, 22050, 32, false},
    };
    for (const HeaderLimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The data is always 64 whole frames of the claimed format, so a refusal comes from the
        // header and not from the trimming: 9 channels of 16 bits make 18-byte frames and 1152
        // bytes.
        const size_t frameBytes = static_cast<size_t>(c.channels) * (c.bits / 8);
        Sound s;
        EXPECT_EQ(s.LoadSample(
                      File("limits.wav",
                           fixtures::RiffBytes({fixtures::FormatChunk(c.channels, c.rate, c.bits),
                                                Chunk{"data", Ones(frameBytes * 64)}}))
                          .c_str(),
                      100, false, 1),
                  c.loads);
        if (!c.loads) {
            EXPECT_STREQ(SoundTestAccess::LastError(s),
                         "can't create sound header ( makeSoundHandle ) ");
        }
    }
}

// An Ogg effect that decodes to more than the limit is refused whole; one of exactly the limit
// loads. (The limit is 256 MB; the test lowers it to the size of a small track.)
TEST_F(SoundTest, AnOggEffectDecodingBeyondTheLimitIsRefused) {
    const std::string path =
        File("cap.ogg", fixtures::OggBytes(fixtures::Tone(3000, 2, 44100, 330, 9000), 2, 44100));
    // The limit is a global, so its value is kept to be put back after the loop and checked at the
    // end.
    const uint64_t limit = sampleByteLimit;
    // 3000 stereo frames of 4 bytes are 12000 bytes. The caps are therefore 11999, one byte too
    // few, and 12000, which just fits.
    const uint64_t trackBytes = 3000u * 4;
    for (const uint64_t cap : {trackBytes - 1, trackBytes}) {
        SCOPED_TRACE(cap);
        sampleByteLimit = cap;
        Sound s;
        const bool loaded = s.LoadSample(path.c_str(), 100, false, 1);
        EXPECT_EQ(loaded, cap >= trackBytes);
        s.Play();
        EXPECT_EQ(s.IsPlaying(), loaded) << "a refused effect leaves nothing to play";
        EXPECT_EQ(SoundingFrames(Mix(200)) > 0, loaded);
    }
    // The loop uses EXPECT checks, which carry on after a failure, so this line is still reached
    // and later tests get the usual limit.
    sampleByteLimit = limit;
    EXPECT_EQ(limit, 256u << 20);
}

TEST_F(SoundTest, OggSampleDecodesToTheWholeTrack) {
    const std::string path =
        File("whole.ogg", fixtures::OggBytes(fixtures::Tone(3000, 2, 44100, 330, 9000), 2, 44100));
    const std::vector<int16_t> reference = fixtures::DecodeOgg(path);
    // Makes sure that the reference itself holds the full track, 6000 values, before it is used as
    // the measure.
    ASSERT_EQ(reference.size(), 3000u * 2);
    Sound s;
    ASSERT_TRUE(s.LoadSample(path.c_str(), 100, false, 1));
    // The length is in bytes: two channels of two bytes for each frame.
    EXPECT_EQ(SoundTestAccess::DataLength(s), 3000u * 4);
    s.Play();
    const std::vector<int16_t> out = Mix(3000);
    for (size_t i = 0; i < out.size(); ++i) {
        // Compared exactly, although Vorbis is lossy: the reference is a decode of the same file
        // and not the original tone.
        ASSERT_EQ(out[i], Scaled(reference[i], 255)) << "sample " << i;
    }
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SoundTest, SoundCountAndCompletionRoutinesFollowTheLiveObjects) {
    // The counts below are absolute, so no Sound may be alive when the test starts.
    ASSERT_EQ(soundCount, 0);
    Sound* a = new Sound;
    Sound* b = new Sound;
    EXPECT_EQ(soundCount, 2);
    EXPECT_NE(sampleDoneUPP, nullptr);
    EXPECT_NE(streamDoneUPP, nullptr);
    // Looping, with three voices and 5000 frames, so that it is certainly still sounding when it
    // is deleted.
    ASSERT_TRUE(a->LoadSample(File("count.wav", ConstantWav(1000, 5000)).c_str(), 80, true, 3));
    a->Play();
    Mix(100);
    delete a;
    EXPECT_EQ(soundCount, 1);
    // The completion routines are shared by the live sounds, so they must outlast the first delete
    // and go with the last one.
    EXPECT_NE(sampleDoneUPP, nullptr);
    // Silence shows that deleting the object stopped its voice; a loop would otherwise go on
    // reading the freed sample.
    EXPECT_EQ(SoundingFrames(Mix(100)), 0);
    delete b;
    EXPECT_EQ(soundCount, 0);
    EXPECT_EQ(sampleDoneUPP, nullptr);
    EXPECT_EQ(streamDoneUPP, nullptr);
}

} // namespace
