// The voice layer: queues, completion routines, immediate commands, levels, clipping, rate
// conversion, pausing beside muting, and its outputs (by hand, deterministic turns with a WAV
// copy, real time).
#include "SoundTestSupport.h"
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceBuffer.h"
#include "platform/system/RunMode.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// A buffer of 16-bit samples (converted to the big-endian order buffers take), committed.
VoiceBuffer* MakeBuffer(const std::vector<int16_t>& samples, int channels, uint32_t rate) {
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    // The block has to hold the header as well as the samples, hence the spare 100 bytes. The
    // caller owns the buffer and must dispose of it.
    VoiceBuffer* buffer = VoiceBuffer_New(bytes + 100);
    uint32_t header = 0;
    EXPECT_EQ(VoiceBuffer_SetupHeader(buffer, channels, rate, 16, bytes, &header), kVoiceNoErr);
    // The samples go right behind the header, whose length is known only once SetupHeader has
    // reported it.
    uint8_t* pcm = VoiceBuffer_Block(buffer) + header;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The sample is made unsigned before the shift so that negative values split cleanly:
        // -2000 is 0xF830 and is stored as F8, 30.
        pcm[2 * i] = static_cast<uint8_t>(static_cast<uint16_t>(samples[i]) >> 8);
        pcm[2 * i + 1] = static_cast<uint8_t>(samples[i]);
    }
    VoiceBuffer_Commit(buffer);
    return buffer;
}

// What the completion routine saw.
struct Seen {
    int calls = 0;
    intptr_t param2 = 0;
    int16_t param1 = 0;
};
// The completion routine is a plain function with no context of its own, so its findings go into
// this global, which SetUp clears before each test.
Seen seen;

void Record(Voice*, VoiceCommand* command) {
    ++seen.calls;
    seen.param1 = command->param1;
    seen.param2 = command->param2;
}

class VoiceTest : public SoundTest {
  protected:
    void SetUp() override {
        // The layer is opened before the voice and the buffers are made, and TearDown undoes this
        // in reverse: voice, buffers, layer.
        SoundTest::SetUp();
        seen = Seen{};
        voice = Voice_New(Record);
        a = MakeBuffer(std::vector<int16_t>(200, 1000), 2, 44100);
        b = MakeBuffer(std::vector<int16_t>(200, -2000), 2, 44100);
    }
    void TearDown() override {
        Voice_Dispose(voice);
        VoiceBuffer_Dispose(a);
        VoiceBuffer_Dispose(b);
        SoundTest::TearDown();
    }
    Voice* voice = nullptr;
    VoiceBuffer* a = nullptr; // 100 stereo frames of 1000
    VoiceBuffer* b = nullptr; // 100 stereo frames of -2000
};

TEST_F(VoiceTest, CompletionRoutineRunsWithItsRecordWhenTheBufferBeforeItEnds) {
    Voice_Play(voice, a);
    Voice_DoCommand(voice, VoiceCommand{kVoiceCallBackCmd, 7, 1234});
    Voice_Play(voice, b);
    // One frame short of the end of a, which shows that the routine does not run early. The 101
    // frames that follow are frames 99 to 199.
    const std::vector<int16_t> first = Mix(99);
    EXPECT_EQ(seen.calls, 0);
    const std::vector<int16_t> rest = Mix(101);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.param1, 7);
    EXPECT_EQ(seen.param2, 1234);
    EXPECT_EQ(first[0], 1000);
    EXPECT_EQ(rest[0], 1000);    // frame 99, the last of a
    EXPECT_EQ(rest[2], -2000);   // b follows without a gap
    EXPECT_EQ(rest[200], -2000); // frame 199, the last of b
    EXPECT_EQ(rest[201], -2000);
}

TEST_F(VoiceTest, QuietCutsTheSoundAndTheQueueGoesOn) {
    Voice_Play(voice, a);
    Voice_DoCommand(voice, VoiceCommand{kVoiceCallBackCmd, 0, 1});
    Voice_Play(voice, b);
    Mix(10);
    // Buffer a still has 90 frames to go. Cutting it lets the queue move on, so the very next
    // frame runs the routine and starts b.
    Voice_DoImmediate(voice, VoiceCommand{kVoiceQuietCmd, 0, 0});
    const std::vector<int16_t> out = Mix(1);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(out[0], -2000);
}

TEST_F(VoiceTest, FlushEmptiesTheQueueAndAQueuedFlushKeepsWhatComesAfterIt) {
    Voice_Play(voice, a);
    Voice_DoCommand(voice, VoiceCommand{kVoiceCallBackCmd, 0, 1});
    // An immediate flush drops the buffer and the routine before either is reached, so the 50
    // frames are silent.
    Voice_DoImmediate(voice, VoiceCommand{kVoiceFlushCmd, 0, 0});
    EXPECT_EQ(Mix(50)[0], 0);

    Voice_Play(voice, a);
    Voice_DoCommand(voice, VoiceCommand{kVoiceCallBackCmd, 0, 1});
    // Queued this time: what stands before it is dropped, while the command and the buffer behind
    // it stay. So b sounds from frame 0, is over by frame 100, and the routine is not called in
    // either half of the test.
    Voice_DoCommand(voice, VoiceCommand{kVoiceFlushCmd, 0, 0});
    Voice_DoCommand(voice, VoiceCommand{kVoiceReInitCmd, 0, 0});
    Voice_Play(voice, b);
    const std::vector<int16_t> out = Mix(150);
    EXPECT_EQ(out[0], -2000);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(VoiceTest, VolumeSetsLeftAndRightWith256AsUnity) {
    Voice_Play(voice, a);
    EXPECT_EQ(Mix(1)[0], 1000);
    // The low 16 bits are the left level and the high 16 bits the right one. 512 doubles 1000 to
    // 2000, and 128 halves it to 500.
    Voice_DoImmediate(voice, VoiceCommand{kVoiceVolumeCmd, 0, 128 * 65536 + 512});
    const std::vector<int16_t> out = Mix(1);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 500);
}

TEST_F(VoiceTest, VoicesAddUpAndTheSumIsClipped) {
    VoiceBuffer* loud = MakeBuffer({30000, -30000, 30000, -30000}, 2, 44100);
    Voice* other = Voice_New(nullptr);
    Voice_Play(voice, loud);
    Voice_Play(other, loud);
    const std::vector<int16_t> out = Mix(2);
    // The sum, 60000, is beyond 16 bits and is held at the limit; wrapping round would give -5536.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
    // The loud buffer has only two frames and both have been mixed, so the next frame is 1000 +
    // -2000.
    Voice_Play(voice, a);
    Voice_Play(other, b);
    EXPECT_EQ(Mix(1)[0], -1000);
    Voice_Dispose(other);
    VoiceBuffer_Dispose(loud);
}

TEST_F(VoiceTest, DisposingABufferTakesItOutOfEveryVoice) {
    VoiceBuffer* c = MakeBuffer(std::vector<int16_t>(200, 500), 2, 44100);
    Voice_Play(voice, c);
    // Queued twice so that disposal has to remove both the buffer that is sounding and the one
    // still waiting. The next frame then belongs to a.
    Voice_Play(voice, c);
    Voice_Play(voice, a);
    Mix(10);
    VoiceBuffer_Dispose(c);
    EXPECT_EQ(Mix(1)[0], 1000);
}

// A stereo buffer whose frame i reads 10 * i on both sides.
VoiceBuffer* MakeRamp(int frames) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        // The values fit in 16 bits up to frame 3276, far beyond the ramps used here. Since a
        // sample divided by 10 gives its frame, a test can read off where the voice stands.
        samples.insert(samples.end(), 2, static_cast<int16_t>(10 * i));
    }
    return MakeBuffer(samples, 2, 44100);
}

bool AllSilent(const std::vector<int16_t>& out) {
    return std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; });
}

TEST_F(VoiceTest, PausedNothingMovesAndResumedTheVoiceGoesOnFromTheSameFrame) {
    VoiceBuffer* ramp = MakeRamp(100);
    Voice_Play(voice, ramp);
    Voice_DoCommand(voice, VoiceCommand{kVoiceCallBackCmd, 0, 1});
    Voice_Play(voice, b);
    Mix(60);
    VoiceLayer_SetPaused(true);
    EXPECT_TRUE(VoiceLayer_IsPaused());
    // Far longer than everything queued: nothing is reached, nothing is heard.
    EXPECT_TRUE(AllSilent(Mix(500)));
    EXPECT_EQ(seen.calls, 0) << "a completion routine ran while paused";
    VoiceLayer_SetPaused(false);
    // The ramp has 40 frames left, 60 to 99, so the 41st frame is the first of b and comes after
    // the routine.
    const std::vector<int16_t> out = Mix(41);
    EXPECT_EQ(out[0], 600);        // frame 60, where the pause came
    EXPECT_EQ(out[2 * 39], 990);   // frame 99, the last of the ramp
    EXPECT_EQ(out[2 * 40], -2000); // b after it
    EXPECT_EQ(seen.calls, 1);
    VoiceBuffer_Dispose(ramp);
}

struct MuteCase {
    bool mutedBefore;
    bool mutedWhilePaused;
};

class PauseAndMute : public VoiceTest, public ::testing::WithParamInterface<MuteCase> {
  protected:
    // Unmutes while the layer is still open, so a case that stops halfway does not leave the
    // switch on.
    void TearDown() override {
        VoiceLayer_SetMuted(false);
        VoiceTest::TearDown();
    }
};

TEST_P(PauseAndMute, AreSeparateSwitches) {
    VoiceBuffer* ramp = MakeRamp(200);
    Voice_Play(voice, ramp);
    VoiceLayer_SetMuted(GetParam().mutedBefore);
    // These frames are used up whether they are heard or not, which puts the voice at frame 50 in
    // all four cases.
    Mix(50);
    VoiceLayer_SetPaused(true);
    VoiceLayer_SetMuted(GetParam().mutedWhilePaused);
    EXPECT_TRUE(AllSilent(Mix(100)));
    VoiceLayer_SetPaused(false);
    EXPECT_EQ(VoiceLayer_IsMuted(), GetParam().mutedWhilePaused);
    // Frame 50 of the ramp reads 500. If muted it is silent but still passes, so the next frame
    // reads 510 either way.
    EXPECT_EQ(Mix(1)[0], GetParam().mutedWhilePaused ? 0 : 500);
    // Heard or not, the voice went on one frame from where the pause came.
    VoiceLayer_SetMuted(false);
    EXPECT_EQ(Mix(1)[0], 510);
    VoiceBuffer_Dispose(ramp);
}

INSTANTIATE_TEST_SUITE_P(Switches, PauseAndMute,
                         ::testing::Values(MuteCase{false, false}, MuteCase{false, true},
                                           MuteCase{true, false}, MuteCase{true, true}));

struct RateCase {
    uint32_t rate;
    int channels;
};

class VoiceRates : public SoundTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(VoiceRates, AnyRateLastsAsLongAtTheOutputRate) {
    // Whole frames only: 11025 / 10 gives 1102, and the tolerance below takes up the lost half
    // frame.
    const uint32_t frames = GetParam().rate / 10; // a tenth of a second
    VoiceBuffer* buffer =
        MakeBuffer(fixtures::Tone(frames, GetParam().channels, GetParam().rate, 200, 12000),
                   GetParam().channels, GetParam().rate);
    Voice* v = Voice_New(nullptr);
    Voice_Play(v, buffer);
    // Twice the sound's length, so a conversion that ran too slowly would show up as a late end.
    const std::vector<int16_t> out = Mix(kVoiceOutputRate / 5);
    size_t last = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        if (out[i] != 0) {
            // Output is interleaved stereo, so halving the sample index gives the frame.
            last = i / 2;
        }
    }
    // 200 Hz for a tenth of a second is 20 whole periods. The tone ends close to zero, so the last
    // nonzero sample can lie a little before the true end.
    EXPECT_NEAR(static_cast<double>(last), kVoiceOutputRate / 10.0, 30.0);
    // The tone's amplitude is 12000, so converting the rate and the channels must not cost much
    // level.
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 10000);
    Voice_Dispose(v);
    VoiceBuffer_Dispose(buffer);
}

INSTANTIATE_TEST_SUITE_P(Rates, VoiceRates,
                         ::testing::Values(RateCase{8000, 1}, RateCase{11025, 1},
                                           RateCase{22050, 2}, RateCase{32000, 1},
                                           RateCase{44100, 6}, RateCase{48000, 2}));

TEST(VoiceLayerOutput, DeterministicTurnsMix735FramesAndTheWavFileStartsASoundAtItsTurn) {
    const std::string wavPath = fixtures::TempPath("turns.wav");
    const std::string samplePath = fixtures::TempPath("turn-sample.wav");
    fixtures::WriteBytes(samplePath, fixtures::WavBytes(1, 44100, 16,
                                                        fixtures::LittleEndianBytes(
                                                            std::vector<int16_t>(100, 16384))));
    // This switch is shared by the whole process: it is set before the layer opens and put back
    // after it closes, or later tests would run with it on.
    SetDeterministic(true);
    ASSERT_TRUE(VoiceLayer_Open(wavPath.c_str()));
    {
        // The block destroys the Sound before the layer it plays on is closed.
        Sound s;
        ASSERT_TRUE(s.LoadSample(samplePath.c_str(), 100, false, 1));
        for (int turn = 0; turn < 5; ++turn) {
            if (turn == 3) {
                // Play comes before the end of turn 3, so the sound begins with that turn's first
                // frame, 3 * 735 = 2205.
                s.Play();
            }
            VoiceLayer_EndOfTurn();
        }
    }
    VoiceLayer_Close();
    SetDeterministic(false);

    const std::vector<uint8_t> wav = fixtures::ReadBytes(wavPath);
    // 735 frames are a sixtieth of a second at 44100 Hz. Five turns of 4-byte stereo frames make
    // 14700 bytes behind the 44-byte header.
    ASSERT_EQ(wav.size(), 44u + 5 * 735 * 4);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    auto at32 = [&](size_t i) {
        return wav[i] | wav[i + 1] << 8 | wav[i + 2] << 16 | wav[i + 3] << 24;
    };
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44.
    EXPECT_EQ(at32(4), 36 + 5 * 735 * 4);
    EXPECT_EQ(at32(24), 44100);
    EXPECT_EQ(at32(40), 5 * 735 * 4);
    auto left = [&](size_t frame) {
        return static_cast<int16_t>(wav[44 + 4 * frame] | wav[45 + 4 * frame] << 8);
    };
    EXPECT_EQ(left(3 * 735 - 1), 0);
    // 16384 * 255 >> 8 is 16320. The sample has 100 frames at the output rate, so it fills frames
    // 2205 to 2304 exactly.
    EXPECT_EQ(left(3 * 735), Scaled(16384, 255));
    EXPECT_EQ(left(3 * 735 + 99), Scaled(16384, 255));
    EXPECT_EQ(left(3 * 735 + 100), 0);
}

TEST(VoiceLayerOutput, WithoutDeterministicRunsEndOfTurnMixesNothing) {
    ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
    Voice* v = Voice_New(nullptr);
    // Exactly 1000 frames: had EndOfTurn used up even one, the last frame mixed below would be
    // silent.
    VoiceBuffer* buffer = MakeBuffer(std::vector<int16_t>(2 * 1000, 700), 2, 44100);
    Voice_Play(v, buffer);
    VoiceLayer_EndOfTurn();
    EXPECT_EQ(Mix(1)[0], 700);
    EXPECT_EQ(Mix(999)[2 * 998], 700); // the 1000th frame: nothing was consumed before
    Voice_Dispose(v);
    VoiceBuffer_Dispose(buffer);
    VoiceLayer_Close();
}

TEST(VoiceLayerOutput, WhilePausedTheWavFileReceivesNothing) {
    const std::string wavPath = fixtures::TempPath("paused.wav");
    ASSERT_TRUE(VoiceLayer_OpenManual(wavPath.c_str()));
    Voice* v = Voice_New(nullptr);
    VoiceBuffer* ramp = MakeRamp(100);
    Voice_Play(v, ramp);
    // Without an output array the mixed frames go to the WAV file alone.
    VoiceLayer_MixFrames(50, nullptr);
    VoiceLayer_SetPaused(true);
    VoiceLayer_MixFrames(300, nullptr);
    VoiceLayer_SetPaused(false);
    VoiceLayer_MixFrames(50, nullptr);
    VoiceLayer_Close();
    Voice_Dispose(v);
    VoiceBuffer_Dispose(ramp);

    const std::vector<uint8_t> wav = fixtures::ReadBytes(wavPath);
    ASSERT_EQ(wav.size(), 44u + 100 * 4);
    // Frame 50 must follow frame 49 directly: the 300 paused frames leave neither silence in the
    // file nor a jump in the ramp.
    for (size_t frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(static_cast<int16_t>(wav[44 + 4 * frame] | wav[45 + 4 * frame] << 8),
                  static_cast<int16_t>(10 * frame))
            << "frame " << frame;
    }
}

struct DriverCase {
    const char* driver;
    bool device;
};

class VoiceLayerRealTime : public ::testing::TestWithParam<DriverCase> {};

TEST_P(VoiceLayerRealTime, SoundsEndOnTheirOwnAndReachTheWavFile) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = before != nullptr ? before : "";
    // Has to come before the layer opens, since SDL reads the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    const std::string wavPath = fixtures::TempPath("realtime.wav");
    const std::string samplePath = fixtures::TempPath("realtime-sample.wav");
    fixtures::WriteBytes(samplePath, fixtures::WavBytes(1, 44100, 16,
                                                        fixtures::LittleEndianBytes(
                                                            std::vector<int16_t>(2205, 8192))));
    ASSERT_TRUE(VoiceLayer_Open(wavPath.c_str()));
    if (GetParam().device) {
        EXPECT_GT(VoiceLayer_DeviceBufferFrames(), 0u);
        EXPECT_LE(VoiceLayer_DeviceBufferFrames(), 1024u);
    } else {
        EXPECT_EQ(VoiceLayer_DeviceBufferFrames(), 0u);
    }
    bool ended = false;
    {
        Sound s;
        ASSERT_TRUE(s.LoadSample(samplePath.c_str(), 100, false, 1));
        s.Play();
        // The sound lasts 2205 frames, a twentieth of a second. The ten seconds only keep the test
        // from hanging if it does not end.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ended = !s.IsPlaying();
        }
    }
    VoiceLayer_Close();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_TRUE(ended);

    const std::vector<uint8_t> wav = fixtures::ReadBytes(wavPath);
    ASSERT_GT(wav.size(), 44u);
    // In real time the frame at which the sound starts is not known, so the test counts frames at
    // the expected level, 8192 * 255 >> 8 = 8160. Exactly 2205 means that none were lost or
    // repeated.
    size_t sounding = 0;
    for (size_t i = 44; i + 1 < wav.size(); i += 4) {
        sounding += (wav[i] | wav[i + 1] << 8) == Scaled(8192, 255);
    }
    EXPECT_EQ(sounding, 2205u);
}

// The second name matches no SDL driver, so that case runs without a device. The sound must still
// end and reach the file.
INSTANTIATE_TEST_SUITE_P(Drivers, VoiceLayerRealTime,
                         ::testing::Values(DriverCase{"dummy", true},
                                           DriverCase{"pikoro-no-such-driver", false}));

} // namespace
