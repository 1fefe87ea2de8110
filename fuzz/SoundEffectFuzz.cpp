// Fuzz target: a sound effect loaded whole (WAV, or Ogg Vorbis when built with PIKORO_FUZZ_OGG),
// played on its voices, stopped, looped and mixed.
#include "FuzzSupport.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"

#include <cstdlib>
#include <vector>

#ifdef PIKORO_FUZZ_OGG
constexpr const char* kSuffix = ".ogg";
#else
constexpr const char* kSuffix = ".wav";
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!VoiceLayer_OpenManual(nullptr)) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::WriteScratch(data, size, kSuffix);
    std::vector<int16_t> out(2 * 2048);
    const uint8_t options = size > 0 ? data[size - 1] : 0;
    Sound sound;
    if (sound.LoadSample(path.c_str(), 100, (options & 1) != 0,
                         static_cast<int16_t>(1 + (options >> 1) % 3))) {
        sound.Play();
        VoiceLayer_MixFrames(2048, out.data());
        sound.Play();
        sound.SetVolume(40);
        VoiceLayer_MixFrames(2048, out.data());
        sound.Stop();
        VoiceLayer_MixFrames(256, out.data());
    }
    return 0;
}
