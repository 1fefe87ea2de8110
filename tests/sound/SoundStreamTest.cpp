// Streamed music: two buffers taking turns, looping with silence at the end, running out, volume,
// corrupt stretches, broken files and the memory callbacks.
#include "HandMadeOgg.h"
#include "SoundTestSupport.h"
#include <cstdio>

namespace {

// Plays streamed music on the hand-driven voice layer and compares the mixed output, sample by
// sample, with a reference decode of the same file. Time moves only when a test calls Mix, so a
// test can name the exact frame at which a buffer ends or a stream stops. The usual order is to
// write a file, open it, start it and set its volume, then mix. Later tests feed in damaged files
// and call the in-memory file callbacks directly through SoundTestAccess.
constexpr uint32_t kBufferFrames = 1024; // 4096 bytes of 16-bit stereo

// A stereo 44 100 Hz track of the given length, with its reference decode.
struct Track {
    std::string path;
    std::vector<int16_t> pcm;
};

// Vorbis is lossy, so the expected samples come from decoding the written file and not from the
// tone that went in.
Track MakeTrack(const std::string& name, uint32_t frames) {
    Track t;
    t.path = fixtures::TempPath(name);
    fixtures::WriteBytes(t.path,
                         fixtures::OggBytes(fixtures::Tone(frames, 2, 44100, 440, 9000), 2, 44100));
    t.pcm = fixtures::DecodeOgg(t.path);
    return t;
}

// Counts the samples of out that differ from the expected ones.
template <typename Expected> size_t Mismatches(const std::vector<int16_t>& out, Expected expected) {
    size_t bad = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The index counts samples, not frames: in stereo output, frame 10 is samples 20 and 21.
        bad += out[i] != expected(i);
    }
    return bad;
}

TEST_F(SoundTest, LoopingStreamPadsItsLastBufferWithSilenceAndStartsOver) {
    // 2560 frames are two and a half buffers, so the third buffer holds 512 frames of music and
    // 512 of silence.
    const Track track = MakeTrack("loop.ogg", 2560);
    ASSERT_EQ(track.pcm.size(), 2560u * 2);
    Sound s;
    ASSERT_TRUE(s.OpenStream(track.path.c_str()));
    s.SetVolume(100);
    s.PlayStream(true);
    // One pass lasts 3072 frames, or 6144 samples, of which the first 5120 are music. Two passes
    // and 100 frames more also show the third start.
    const uint32_t cycle = 3 * kBufferFrames;
    const std::vector<int16_t> out = Mix(2 * cycle + 100);
    EXPECT_EQ(Mismatches(out,
                         [&](size_t i) {
                             const size_t at = i % (2 * cycle);
                             // Full volume is level 255, just under the mixer's unity of 256, so a
                             // sample of 1000 comes out as 996.
                             return at < track.pcm.size() ? Scaled(track.pcm[at], 255) : 0;
                         }),
              0u);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SoundTest, NonLoopingStreamStopsPlayingWhileItsLastFullBufferSounds) {
    const Track track = MakeTrack("once.ogg", 5 * kBufferFrames + 512);
    ASSERT_EQ(track.pcm.size(), (5u * kBufferFrames + 512) * 2);
    Sound s;
    ASSERT_TRUE(s.OpenStream(track.path.c_str()));
    s.SetVolume(100);
    s.PlayStream(false);
    // Stops one frame before the end of the fourth buffer. The next frame completes it, and from
    // then on the stream no longer counts as playing, although frames 4096 to 5119 are still to be
    // heard.
    std::vector<int16_t> out = Mix(4 * kBufferFrames - 1);
    EXPECT_TRUE(s.IsPlaying());
    const std::vector<int16_t> last = Mix(1);
    out.insert(out.end(), last.begin(), last.end());
    EXPECT_FALSE(s.IsPlaying());
    const std::vector<int16_t> rest = Mix(2 * kBufferFrames);
    out.insert(out.end(), rest.begin(), rest.end());
    // Only the five full buffers sound. The track's last 512 frames do not fill a buffer and are
    // not heard when the stream does not loop.
    const size_t heard = 5 * kBufferFrames * 2;
    EXPECT_EQ(Mismatches(out, [&](size_t i) { return i < heard ? Scaled(track.pcm[i], 255) : 0; }),
              0u);
}

TEST_F(SoundTest, PlayStreamOnAPlayingStreamStartsItFromTheBeginning) {
    const Track track = MakeTrack("again.ogg", 8000);
    Sound s;
    ASSERT_TRUE(s.OpenStream(track.path.c_str()));
    s.SetVolume(100);
    s.PlayStream(true);
    // Leaves the stream 476 frames into its second buffer, so output that merely carried on would
    // not match the start of the track.
    Mix(1500);
    s.PlayStream(true);
    const std::vector<int16_t> out = Mix(3 * kBufferFrames);
    EXPECT_EQ(Mismatches(out, [&](size_t i) { return Scaled(track.pcm[i], 255); }), 0u);
}

TEST_F(SoundTest, StreamVolumeFollowsThePercentAndTheMusicScaleAtTheNextBuffer) {
    const Track track = MakeTrack("volume.ogg", 8000);
    Sound s;
    ASSERT_TRUE(s.OpenStream(track.path.c_str()));
    s.PlayStream(true);
    s.SetVolume(60);
    // Set after SetVolume has given the first buffer its level of 153 (60 percent of 255). The
    // second buffer takes up the scale: 153 * 50 / 100 is 76 in whole numbers.
    musicVolume = 50;
    const std::vector<int16_t> out = Mix(2 * kBufferFrames);
    EXPECT_EQ(
        Mismatches(
            out, [&](size_t i) { return Scaled(track.pcm[i], i < kBufferFrames * 2 ? 153 : 76); }),
        0u);
    EXPECT_EQ(lastMusicVolume, 50);
}

// Offsets where the Ogg pages of a file begin.
std::vector<size_t> PageStarts(const std::vector<uint8_t>& bytes) {
    std::vector<size_t> starts;
    size_t at = 0;
    while (at + 27 <= bytes.size() && bytes[at] == 'O' && bytes[at + 1] == 'g') {
        starts.push_back(at);
        // An Ogg page has 27 fixed header bytes, the last of which counts the entries of the table
        // after it; the entries add up to the body's length. With entries 255 and 45 the page
        // takes 27 + 2 + 300 = 329 bytes.
        const size_t segments = bytes[at + 26];
        size_t body = 0;
        for (size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i) {
            body += bytes[at + 27 + i];
        }
        at += 27 + segments + body;
    }
    return starts;
}

TEST_F(SoundTest, CorruptStretchIsHeardAsWholeBuffersOfSilence) {
    const uint32_t frames = 40 * kBufferFrames;
    const std::vector<uint8_t> clean =
        fixtures::OggBytes(fixtures::Tone(frames, 2, 44100, 440, 9000), 2, 44100);
    const std::string cleanPath = File("clean.ogg", clean);
    const std::vector<int16_t> reference = fixtures::DecodeOgg(cleanPath);
    const std::vector<size_t> pages = PageStarts(clean);
    // With seven pages or more the middle one has index 3 at least, which keeps the damage away
    // from the header pages at the front.
    ASSERT_GT(pages.size(), 6u);
    std::vector<uint8_t> corrupt = clean;
    const size_t page = pages[pages.size() / 2];
    // Flipping bits in the page makes its checksum fail, so the Ogg library drops the page as a
    // whole.
    for (size_t i = page + 40; i < page + 80; ++i) {
        corrupt[i] ^= 0x5A;
    }
    Sound s;
    ASSERT_TRUE(s.OpenStream(File("corrupt.ogg", corrupt).c_str()));
    s.SetVolume(100);
    s.PlayStream(false);
    // Four buffers more than the clean track leave room to see the stream end.
    const std::vector<int16_t> out = Mix(frames + 4 * kBufferFrames);
    ASSERT_FALSE(s.IsPlaying());

    // The output is made of whole buffers: each one silent throughout or sounding throughout.
    const size_t perBuffer = kBufferFrames * 2;
    std::vector<bool> silent;
    for (size_t b = 0; b * perBuffer < out.size(); ++b) {
        size_t zeros = 0;
        for (size_t i = b * perBuffer; i < (b + 1) * perBuffer; ++i) {
            zeros += out[i] == 0;
        }
        // A tone passes through zero now and then, so a few zero samples do not make a buffer
        // silent.
        EXPECT_TRUE(zeros < 8 || zeros == perBuffer)
            << "buffer " << b << " has " << zeros << " zeros";
        silent.push_back(zeros == perBuffer);
    }
    size_t firstGap = 0;
    while (firstGap < silent.size() && !silent[firstGap]) {
        ++firstGap;
    }
    size_t gapEnd = firstGap;
    while (gapEnd < silent.size() && silent[gapEnd]) {
        ++gapEnd;
    }
    // With no gap inside the music, the search would find only the silence at the end, or none,
    // and gapEnd would reach the size.
    ASSERT_LT(gapEnd, silent.size()) << "the music goes on after the gap";
    // Up to the gap the music is exactly the clean track's.
    EXPECT_EQ(Mismatches(std::vector<int16_t>(out.begin(), out.begin() + firstGap * perBuffer),
                         [&](size_t i) { return Scaled(reference[i], 255); }),
              0u);
    // After the gap it sounds until the shortened track ends, then falls silent for good.
    size_t lastSounding = gapEnd;
    while (lastSounding + 1 < silent.size() && !silent[lastSounding + 1]) {
        ++lastSounding;
    }
    for (size_t b = lastSounding + 1; b < silent.size(); ++b) {
        EXPECT_TRUE(silent[b]) << "buffer " << b;
    }
    // The lost page is not made up for in time, so the music ends before frame 40960 even with the
    // silent gap counted in.
    EXPECT_LT((lastSounding + 1) * kBufferFrames, frames);
}

// The two outcomes are kept apart because they can differ: a file with headers only opens as a
// stream but holds nothing to load as a sample.
struct BadOggCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool sampleLoads;
    bool streamOpens;
};

std::vector<BadOggCase> BadOggCases() {
    const std::vector<uint8_t> good =
        fixtures::OggBytes(fixtures::Tone(20000, 1, 22050, 300, 9000), 1, 22050);
    const std::vector<size_t> pages = PageStarts(good);
    const size_t audio = pages.at(2); // identification, then comments and codebooks
    std::vector<uint8_t> firstPageBroken = good;
    // Byte 30 is past the 27 header bytes and the one-entry table, so the change falls in the
    // identification packet.
    firstPageBroken[pages[0] + 30] ^= 0xFF;
    std::vector<uint8_t> garbage(5000);
    // A fixed start value gives the same garbage on each run. The unsigned product wraps by
    // definition, and the byte is taken from bits 16 to 23 because the low bits of such a
    // generator repeat quickly.
    uint32_t state = 12345;
    for (uint8_t& b : garbage) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    return {
        {"empty", {}, false, false},
        {"capture pattern only", {'O', 'g', 'g', 'S'}, false, false},
        {"first 40 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 40), false, false},
        {"headers only", std::vector<uint8_t>(good.begin(), good.begin() + audio), false, true},
        {"garbage", garbage, false, false},
        {"first page corrupt", firstPageBroken, false, false},
        {"cut in the middle of the audio",
         std::vector<uint8_t>(good.begin(), good.begin() + audio + (good.size() - audio) / 2), true,
         true},
        // A codebook whose code lengths leave half its codes unused passes the open and fails
        // the decoder's set-up at the first read; a second read would decode with it.
        {"a codebook with a hollow code tree", fixtures::HandMadeOgg(true), false, false},
        {"the same file with a full code tree", fixtures::HandMadeOgg(false), true, true},
        {"the fuzzer's file whose codebook fails the set-up",
         fixtures::ReadBytes(PIKORO_TEST_DATA_DIR
                             "/../../fuzz/findings/libvorbis-divide-by-zero.ogg"),
         false, false},
    };
}

TEST_F(SoundTest, BrokenOggFilesFailOrPlayWhatTheyHold) {
    for (const BadOggCase& c : BadOggCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = File("bad.ogg", c.bytes);
        Sound sample;
        EXPECT_EQ(sample.LoadSample(path.c_str(), 100, false, 1), c.sampleLoads);
        sample.Play();
        EXPECT_EQ(sample.IsPlaying(), c.sampleLoads);
        Sound stream;
        EXPECT_EQ(stream.OpenStream(path.c_str()), c.streamOpens);
        stream.PlayStream(true);
        stream.SetVolume(50);
        EXPECT_EQ(stream.IsPlaying(), c.streamOpens);
        const std::vector<int16_t> out = Mix(20000);
        // Silence can be demanded only when both failed; otherwise either one may be heard in the
        // mix.
        if (!c.sampleLoads && !c.streamOpens) {
            EXPECT_EQ(Mismatches(out, [](size_t) { return 0; }), 0u);
        }
        EXPECT_EQ(stream.IsPlaying(), c.streamOpens);
    }
}

TEST_F(SoundTest, FailedStreamIgnoresPlayAndVolume) {
    Sound s;
    EXPECT_FALSE(s.OpenStream(fixtures::TempPath("missing.ogg").c_str()));
    s.PlayStream(true);
    s.SetVolume(60);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Mismatches(Mix(3000), [](size_t) { return 0; }), 0u);
}

TEST_F(SoundTest, MemoryCallbacksReadSeekAndTellTheFileImage) {
    const std::vector<uint8_t> bytes =
        fixtures::OggBytes(fixtures::Tone(3000, 1, 44100, 500, 8000), 1, 44100);
    Sound s;
    ASSERT_TRUE(s.OpenStream(File("memory.ogg", bytes).c_str()));
    const long size = static_cast<long>(bytes.size());
    ASSERT_EQ(SoundTestAccess::MemSize(s), bytes.size());

    struct Step {
        int64_t offset;
        int whence;
        long tell;
    };
    // The steps run in order, each from where the last one ended. Seeking past the end stops at
    // the end, an offset of 2^32 + 7 keeps only its low 32 bits, and the unknown whence 7 leaves
    // the position at 7. The last step leaves three bytes for the reads below.
    const Step steps[] = {
        {0, SEEK_END, size},
        {0, SEEK_SET, 0},
        {10, SEEK_CUR, 10},
        {size + 100, SEEK_SET, size},
        {5, SEEK_SET, 5},
        {-10, SEEK_CUR, size}, // before the start wraps to the end
        {-3, SEEK_END, size - 3},
        {(int64_t{1} << 32) + 7, SEEK_SET, 7},
        {4, 7, 7},
        {size - 3, SEEK_SET, size - 3},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(SoundTestAccess::Seek(&s, step.offset, step.whence), 0);
        EXPECT_EQ(SoundTestAccess::Tell(&s), step.tell) << step.offset << " " << step.whence;
    }
    uint8_t got[16] = {};
    EXPECT_EQ(SoundTestAccess::Read(&s, got, 1, 16), 3u);
    EXPECT_EQ(got[2], bytes[bytes.size() - 1]);
    EXPECT_EQ(SoundTestAccess::Read(&s, got, 1, 16), 0u);
    SoundTestAccess::Seek(&s, 0, SEEK_SET);
    // The result counts bytes and not items as fread's does: two items of four bytes give 8.
    EXPECT_EQ(SoundTestAccess::Read(&s, got, 4, 2), 8u);
    EXPECT_EQ(got[0], 'O');
    EXPECT_EQ(SoundTestAccess::Tell(&s), 8);

    EXPECT_EQ(SoundTestAccess::Read(nullptr, got, 1, 4), static_cast<size_t>(-1));
    EXPECT_EQ(SoundTestAccess::Seek(nullptr, 0, SEEK_SET), -1);
    EXPECT_EQ(SoundTestAccess::Tell(nullptr), -1);
    // Close reports -1 for a valid Sound too, unlike Seek, which fails here only on null.
    EXPECT_EQ(SoundTestAccess::Close(&s), -1);
}

} // namespace
