// Renders every sound of data/audio, levels it and encodes it, one file per worker thread.
#include "SoundAssets.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "AnimalCalls.h"
#include "Dsp.h"
#include "Effects.h"
#include "FluidRender.h"
#include "Limiter.h"
#include "Loudness.h"
#include "OggWriter.h"
#include "Songs.h"

namespace {

constexpr float kQuality = 0.4f;

// Every sound is levelled by loudness (LUFS), never above this peak.
constexpr double kPeakCeilingDbfs = -1.0;

// The music tracks sit together, the calm one a little below; the effects are set so that none,
// at the volume its game plays it, stands more than 6 dB above that game's music. The tightest
// are BlocGame's clicks and chime at 70 over its music at 30, and Musical's click at 100 and
// SliceGame's beep at 50 over the calm track. The animals' calls are the one exception: Musical
// is the listening game, so at 70 they stand more than 6 dB above its music at 60, the peaks
// held down by a gentle limiter.
constexpr double kMusicLufs = -17.0;
constexpr double kCalmMusicLufs = -18.0;
constexpr double kCallLufs = -12.5;
constexpr double kClickLufs = -18.5;

// The calls' true peaks are limited below this, leaving room for the encoder's own overshoot.
constexpr double kCallTruePeakDbtp = -2.0;
constexpr int kCallLevellingRounds = 8;

// Effects and calls, for small ears close to the speakers, keep below about 8 kHz: a steep
// low-pass cornered at 6 kHz is some 20 dB down there.
constexpr double kEffectCornerHz = 6000.0;

using Renderer = bool (*)(Pcm&, std::string&);

struct SoundFile {
    const char* path;
    Renderer render;
    double lufs;          // integrated loudness it is levelled to
    bool limited = false; // louder than its peaks allow: levelled through the limiter
};

template <Score (*Compose)()> bool RenderMusic(Pcm& out, std::string& error) {
    return RenderLoop(Compose(), out, error);
}

template <int Index> bool RenderCall(Pcm& out, std::string&) {
    out = MonoPcm(RenderAnimalCall(Index));
    return true;
}

// Longest first, so that the music does not wait behind the short effects.
const SoundFile kSounds[] = {
    {"audio/musicintro.ogg", RenderMusic<MusicIntro>, kMusicLufs},
    {"audio/ingame02.ogg", RenderMusic<IngameBouncy>, kMusicLufs},
    {"audio/ingame03.ogg", RenderMusic<IngamePlayful>, kMusicLufs},
    {"audio/ingame01.ogg", RenderMusic<IngameCalm>, kCalmMusicLufs},
    {kAnimalCalls[3].file, RenderCall<3>, kCallLufs, true},
    {kAnimalCalls[4].file, RenderCall<4>, kCallLufs, true},
    {kAnimalCalls[1].file, RenderCall<1>, kCallLufs, true},
    {kAnimalCalls[0].file, RenderCall<0>, kCallLufs, true},
    {kAnimalCalls[2].file, RenderCall<2>, kCallLufs, true},
    {"audio/memorygagne.ogg", RenderFanfare, -15.0},
    {"audio/win.ogg", RenderOinkJingle, -15.0},
    {"audio/gagnebloc.ogg", RenderChime, -19.5},
    {"audio/bonslide.ogg", RenderSparkleRun, -17.0},
    {"audio/mauvais.ogg", RenderUhOh, -16.0},
    {"audio/bon.ogg", RenderWhizz, -17.5},
    {"audio/slide.ogg", RenderWhoosh, -16.0},
    {"audio/click1.ogg", RenderClickPop, kClickLufs},
    {"audio/click2.ogg", RenderClickWood, kClickLufs},
    {"audio/beepslide.ogg", RenderBeep, -20.0},
};

// Levels the sound to its loudness; a limited one is limited and levelled again a few times,
// each round leaving less for the limiter, and ends limited.
void Level(Pcm& pcm, const SoundFile& file) {
    NormalizeLoudness(pcm, file.lufs);
    if (file.limited) {
        for (int round = 0; round < kCallLevellingRounds; ++round) {
            LimitTruePeakGently(pcm, kCallTruePeakDbtp);
            NormalizeLoudness(pcm, file.lufs);
        }
        LimitTruePeakGently(pcm, kCallTruePeakDbtp);
    }
    LimitPeak(pcm, kPeakCeilingDbfs);
}

// The stream serial number of a file: a hash of its name, so it never changes.
uint32_t SerialOf(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

} // namespace

bool GenerateSounds(const std::string& dataDir) {
    const size_t count = sizeof(kSounds) / sizeof(kSounds[0]);
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex logMutex;
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            const SoundFile& file = kSounds[i];
            Pcm pcm;
            std::string error;
            bool done = file.render(pcm, error);
            if (done) {
                if (pcm.channels == 1) {
                    LowPass(pcm.samples, kEffectCornerHz);
                }
                Level(pcm, file);
                const std::string path = dataDir + "/" + file.path;
                done = WriteOggVorbis(path, pcm, SerialOf(file.path), kQuality);
                if (!done) {
                    error = "cannot write " + path;
                }
            }
            if (!done) {
                ok = false;
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "assetgen: %s: %s\n", file.path, error.c_str());
            }
        }
    };
    const size_t threads =
        std::clamp<size_t>(std::thread::hardware_concurrency(), size_t{1}, count);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& t : pool) {
        t.join();
    }
    return ok;
}
