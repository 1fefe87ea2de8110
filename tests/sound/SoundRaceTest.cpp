// The main thread working on sounds while the mixing thread runs their completion routines: run
// under the thread sanitizer, any unguarded access between the two shows up.
#include "SoundTestSupport.h"
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Keeps three sounds busy from the test's thread for 600 milliseconds: a music stream, a short
// effect and a looping sample. Each operation has its own round interval, so the combinations keep
// shifting against the ends of the sounds. The whole run is repeated for each driver name, which
// has to be in the environment before the voice layer opens.
class SoundRace : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundRace, MainThreadOperationsMeetNoCompletionRoutineHalfway) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    const std::string music = fixtures::TempPath("race-music.ogg");
    fixtures::WriteBytes(music,
                         fixtures::OggBytes(fixtures::Tone(6000, 2, 44100, 440, 8000), 2, 44100));
    const std::string click = fixtures::TempPath("race-click.wav");
    fixtures::WriteBytes(click, fixtures::WavBytes(1, 22050, 16,
                                                   fixtures::LittleEndianBytes(
                                                       fixtures::Tone(300, 1, 22050, 900, 8000))));
    ASSERT_TRUE(VoiceLayer_Open(nullptr));

    Sound* stream = new Sound;
    ASSERT_TRUE(stream->OpenStream(music.c_str()));
    stream->PlayStream(true);
    Sound effect;
    ASSERT_TRUE(effect.LoadSample(click.c_str(), 80, false, 2));
    Sound looping;
    ASSERT_TRUE(looping.LoadSample(click.c_str(), 50, true, 1));
    looping.Play();

    int effectEnds = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        if (!effect.IsPlaying()) {
            // Also counts the first round, when the effect has not been started yet. One play
            // lasts 300 / 22050 seconds, about 14 milliseconds.
            ++effectEnds;
            effect.Play();
        }
        stream->SetVolume(round % 100);
        if (round % 7 == 0) {
            // Multiples of 7 alternate between even and odd: round 7 restarts the stream with
            // false, round 14 with true.
            stream->PlayStream(round % 2 == 0);
        }
        if (round % 29 == 0) {
            // Deleted without being stopped first, so the destructor itself has to cope with a
            // stream that may be playing.
            delete stream;
            stream = new Sound;
            stream->OpenStream(music.c_str());
            stream->PlayStream(true);
        }
        if (round % 13 == 0) {
            looping.Stop();
            looping.Play();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Each Stop in the loop is followed at once by Play, so the sample must still be sounding
    // here.
    EXPECT_TRUE(looping.IsPlaying());
    delete stream;
    VoiceLayer_Close();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_GT(effectEnds, 5); // the effect ended on its own again and again
}

INSTANTIATE_TEST_SUITE_P(Outputs, SoundRace, ::testing::Values("dummy", "pikoro-no-such-driver"));

} // namespace
