// Sound benchmark: processor time the mixer needs per second of audio with one music stream and
// four effects sounding, and the latency from Sound::Play to its first sample in the device buffer.
#include "SoundFixtures.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Counts the calling thread only, so time spent waiting or used by other threads is left out.
double ThreadCpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// A chord with a little noise: closer to real music than a pure tone for the decoder's work.
std::vector<int16_t> Music(uint32_t frames, uint32_t rate) {
    std::vector<int16_t> samples;
    // The fixed seed makes the same noise, and so the same music file, on each run.
    uint32_t noise = 1;
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        for (int c = 0; c < 2; ++c) {
            noise = noise * 1103515245u + 12345u;
            // The channels differ in the second tone (277.2 and 278.2 Hz) and in their noise. The
            // peak is at most 5000 + 4000 + 3000 + 1024 = 13024, so the cast to 16 bits can't
            // overflow.
            const double v = 5000 * std::sin(2 * M_PI * 220 * t) +
                             4000 * std::sin(2 * M_PI * (277.2 + c) * t) +
                             3000 * std::sin(2 * M_PI * 329.6 * t) +
                             static_cast<double>(static_cast<int>(noise >> 16 & 0x7FF) - 1024);
            samples.push_back(static_cast<int16_t>(v));
        }
    }
    return samples;
}

std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = fixtures::TempPath(name);
    fixtures::WriteBytes(path, bytes);
    return path;
}

// Paths of the generated inputs, made once and shared by all the measurements.
struct Files {
    std::string music;
    std::vector<std::string> effects;
};

// The effects mix Ogg and WAV, mono and stereo, 8 and 16 bits, and rates of 11025, 22050 and
// 44100, so the mixer's cost isn't that of a single format.
Files MakeFiles() {
    Files f;
    f.music = Write("bench-music.ogg", fixtures::OggBytes(Music(20 * 44100, 44100), 2, 44100));
    f.effects.push_back(Write(
        "bench-a.ogg", fixtures::OggBytes(fixtures::Tone(22050, 1, 22050, 660, 9000), 1, 22050)));
    f.effects.push_back(
        Write("bench-b.wav", fixtures::WavBytes(2, 44100, 16,
                                                fixtures::LittleEndianBytes(
                                                    fixtures::Tone(22050, 2, 44100, 880, 7000)))));
    std::vector<uint8_t> eight;
    for (int16_t s : fixtures::Tone(11025, 1, 11025, 440, 9000)) {
        // WAV stores 8-bit samples unsigned around 128: 0 becomes 128, 9000 becomes 35 + 128 = 163
        // and -9000 becomes -36 + 128 = 92.
        eight.push_back(static_cast<uint8_t>((s >> 8) + 128));
    }
    f.effects.push_back(Write("bench-c.wav", fixtures::WavBytes(1, 11025, 8, eight)));
    f.effects.push_back(Write(
        "bench-d.ogg", fixtures::OggBytes(fixtures::Tone(30000, 2, 44100, 523, 8000), 2, 44100)));
    return f;
}

// Mixes seconds of audio by hand in turns of 735 frames; the result is processor milliseconds per
// second of audio.
double MixCost(const Files& files, bool music, bool effects, int seconds) {
    VoiceLayer_OpenManual(nullptr);
    Sound stream;
    std::vector<Sound*> sounds;
    if (music) {
        stream.OpenStream(files.music.c_str());
        stream.PlayStream(true);
    }
    if (effects) {
        for (const std::string& path : files.effects) {
            Sound* s = new Sound;
            s->LoadSample(path.c_str(), 80, true, 1);
            s->Play();
            sounds.push_back(s);
        }
    }
    // Sixty turns of 735 frames make 44100 frames, one second of audio; 60 seconds take 3600
    // turns.
    const uint32_t turns = static_cast<uint32_t>(seconds) * 60;
    // Started after the files are opened and loaded, and read again before the sounds are deleted,
    // so only the mixing is counted.
    const double start = ThreadCpuSeconds();
    for (uint32_t t = 0; t < turns; ++t) {
        VoiceLayer_MixFrames(kVoiceFramesPerTurn, nullptr);
    }
    const double used = ThreadCpuSeconds() - start;
    for (Sound* s : sounds) {
        delete s;
    }
    VoiceLayer_Close();
    // Seconds of processor time become milliseconds per second of audio: 0.3 s used for 60 s mixed
    // gives 5 ms.
    return used * 1000.0 / seconds;
}

// The handshake between MeasureLatency and Tap: armed asks for one time stamp, and heardAt holds
// it in steady clock ticks, with 0 meaning nothing heard yet.
std::atomic<bool> armed{false};
std::atomic<int64_t> heardAt{0};

void Tap(const int16_t* frames, uint32_t count, void*) {
    if (!armed.load()) {
        return;
    }
    // Frames are interleaved stereo, hence 2 * count values. A silent buffer leaves the tap armed
    // for the next one. The stamp is the time of this scan; the sample's position in the buffer
    // isn't added.
    for (uint32_t i = 0; i < 2 * count; ++i) {
        if (frames[i] != 0) {
            heardAt = SteadyClock::now().time_since_epoch().count();
            // Disarming keeps the rest of the click from moving the stamp.
            armed = false;
            return;
        }
    }
}

void MeasureLatency(const Files& files) {
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    VoiceLayer_Open(nullptr);
    VoiceLayer_SetOutputTap(Tap, nullptr);
    Sound music;
    // The stream is opened but not played: the tap takes any nonzero sample for the click, so
    // other sound would end a trial early.
    music.OpenStream(files.music.c_str());
    // A constant level makes the very first sample nonzero, where a sine would begin at 0. At 441
    // samples the click lasts 10 ms, less than the shortest pause between trials.
    const std::string click =
        Write("bench-click.wav",
              fixtures::WavBytes(1, 44100, 16,
                                 fixtures::LittleEndianBytes(std::vector<int16_t>(441, 4000))));
    Sound effect;
    effect.LoadSample(click.c_str(), 80, false, 1);
    std::vector<double> ms;
    uint32_t seed = 7;
    for (int trial = 0; trial < 200; ++trial) {
        seed = seed * 1103515245u + 12345u;
        // Pauses of 20 to just under 35 ms let Play fall at varying points of the device's buffer
        // cycle; the fixed seed repeats the same pauses on each run.
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + (seed >> 16) % 15000));
        // Cleared before arming: in the other order a stamp stored in between would be wiped and
        // the wait below would not end.
        heardAt = 0;
        armed = true;
        const int64_t start = SteadyClock::now().time_since_epoch().count();
        effect.Play();
        while (heardAt.load() == 0) {
            // The polling step doesn't blur the result, since the tap takes the time itself.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(SteadyClock::duration(heardAt - start))
                .count());
    }
    const uint32_t frames = VoiceLayer_DeviceBufferFrames();
    VoiceLayer_SetOutputTap(nullptr, nullptr);
    VoiceLayer_Close();
    // Of 200 sorted trials the median is entry 100 and p95 is entry 190.
    std::sort(ms.begin(), ms.end());
    std::printf("latency Play -> device buffer (%s, %u-frame buffer = %.1f ms): min %.2f  median "
                "%.2f  p95 %.2f  max %.2f ms over %zu plays\n",
                std::getenv("SDL_AUDIODRIVER"), frames, frames * 1000.0 / kVoiceOutputRate,
                ms.front(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back(), ms.size());
}

} // namespace

int main() {
    const Files files = MakeFiles();
    const int seconds = 60;
    // The run with nothing sounding is the mixer's base cost, to be taken off the others to see
    // what the voices add.
    const double idle = MixCost(files, false, false, seconds);
    const double effects = MixCost(files, false, true, seconds);
    const double music = MixCost(files, true, false, seconds);
    const double both = MixCost(files, true, true, seconds);
    std::printf("mixer processor time per second of audio (%d s mixed in 735-frame turns):\n",
                seconds);
    std::printf("  nothing sounding      %7.3f ms\n", idle);
    std::printf("  four effects          %7.3f ms\n", effects);
    std::printf("  music stream          %7.3f ms\n", music);
    // 1000 ms per second would be a whole core, so dividing by 10 gives percent: 5 ms is 0.5 %.
    std::printf("  music + four effects  %7.3f ms  (%.2f%% of one core)\n", both, both / 10.0);
    MeasureLatency(files);
    return 0;
}
