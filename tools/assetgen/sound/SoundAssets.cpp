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
#include "Effects.h"
#include "FluidRender.h"
#include "OggWriter.h"
#include "Songs.h"

namespace {

constexpr double kPeakDbfs = -3.0;
constexpr float kQuality = 0.4f;

using Renderer = bool (*)(Pcm&, std::string&);

struct SoundFile {
    const char* path;
    Renderer render;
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
    {"audio/musicintro.ogg", RenderMusic<MusicIntro>},
    {"audio/ingame02.ogg", RenderMusic<IngameBouncy>},
    {"audio/ingame03.ogg", RenderMusic<IngamePlayful>},
    {"audio/ingame01.ogg", RenderMusic<IngameCalm>},
    {kAnimalCalls[3].file, RenderCall<3>},
    {kAnimalCalls[4].file, RenderCall<4>},
    {kAnimalCalls[1].file, RenderCall<1>},
    {kAnimalCalls[0].file, RenderCall<0>},
    {kAnimalCalls[2].file, RenderCall<2>},
    {"audio/memorygagne.ogg", RenderFanfare},
    {"audio/win.ogg", RenderOinkJingle},
    {"audio/gagnebloc.ogg", RenderChime},
    {"audio/bonslide.ogg", RenderSparkleRun},
    {"audio/mauvais.ogg", RenderUhOh},
    {"audio/bon.ogg", RenderWhizz},
    {"audio/slide.ogg", RenderWhoosh},
    {"audio/click1.ogg", RenderClickPop},
    {"audio/click2.ogg", RenderClickWood},
    {"audio/beepslide.ogg", RenderBeep},
};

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
                NormalizePeak(pcm, kPeakDbfs);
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
