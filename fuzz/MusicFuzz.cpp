// Fuzz target: an Ogg Vorbis file opened as the streamed music, played past its loop point,
// started again and stopped by its release.
#include "FuzzSupport.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"

#include <cstdlib>
#include <vector>

namespace {
constexpr uint32_t kChunkFrames = 1024;
constexpr int kChunks = 48; // about a second of music: short seeds loop several times
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!VoiceLayer_OpenManual(nullptr)) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::WriteScratch(data, size, ".ogg");
    std::vector<int16_t> out(2 * kChunkFrames);
    Sound music;
    if (!music.OpenStream(path.c_str())) {
        return 0;
    }
    music.PlayStream(true);
    music.SetVolume(60);
    for (int i = 0; i < kChunks; ++i) {
        VoiceLayer_MixFrames(kChunkFrames, out.data());
    }
    music.PlayStream(true);
    for (int i = 0; i < 4; ++i) {
        VoiceLayer_MixFrames(kChunkFrames, out.data());
    }
    return 0;
}
