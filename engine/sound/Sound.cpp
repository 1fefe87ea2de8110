// Sound: construction and destruction, volume, the playing mark, and the internal operations that
// effects and streams share (sound handles, voices, the file image).
#include "sound/Sound.h"
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceBuffer.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/SoundState.h"
#include "sound/VorbisDecoder.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the state that sounds share and manages each sound's voices, buffers and file image. The
// first live Sound sets the completion routines and the last one to go clears them. Sample loading
// releases what was held, reads the file, obtains a buffer and voices, and fills the buffer before
// committing it. The destructor calls Stop with the voice layer's lock already held, and Stop
// takes it again, so the lock must allow nesting.
int32_t soundCount = 0;
SoundDoneRoutine sampleDoneUPP = nullptr;
SoundDoneRoutine streamDoneUPP = nullptr;
int16_t nextVoice = 0;
int32_t effectsVolume = 100;
int32_t musicVolume = 100;
int32_t lastMusicVolume = -1;
uint64_t sampleByteLimit = 256u << 20;

namespace {

// Room in front of the PCM for the buffer's header.
constexpr uint32_t kHeaderRoom = 100;

} // namespace

Sound::Sound() {
    if (soundCount++ == 0) {
        sampleDoneUPP = &Sound::SampleDone;
        streamDoneUPP = &Sound::StreamBufferDone;
    }
}

Sound::~Sound() {
    VoiceLayerLock lock;
    --soundCount;
    // Cleared before the voices go: SampleDone returns at once when playing is false, so a looping
    // effect cannot queue itself again during teardown.
    playing = false;
    endOfStream = true;
    Stop();
    StopStream();
    DisposeVoices();
    DisposeSoundHandle(0);
    DisposeSoundHandle(1);
    FreeData();
    std::free(memData);
    memData = nullptr;
    if (soundCount <= 0) {
        sampleDoneUPP = nullptr;
        streamDoneUPP = nullptr;
    }
}

void Sound::SetVolume(int32_t percent) {
    VoiceLayerLock lock;
    if (percent >= 0) {
        volume = percent;
    }
    float x = 2.55f * static_cast<float>(volume);
    x = x < 0.0f ? 0.0f : (x > 255.0f ? 255.0f : x);
    // A sound that is not playing only stores the percentage; Play sets the mark and then calls
    // here, which is when the level reaches the voices.
    if (voices[0] == nullptr || !playing) {
        return;
    }
    const int32_t scale = kind == kSoundSample ? effectsVolume : musicVolume;
    float level = static_cast<float>(scale) * x / 100.0f;
    level = level < 0.0f ? 0.0f : (level > 255.0f ? 255.0f : level);
    // The level fills both 16-bit halves, and the clamp to 255 keeps the lower from spilling into
    // the upper. With volume 80 and effectsVolume 50, x is 204 and level 102, packed as
    // 0x00660066.
    const intptr_t packed = static_cast<intptr_t>(level) * 65536 + static_cast<intptr_t>(level);
    for (Voice* voice : voices) {
        if (voice != nullptr) {
            Voice_DoImmediate(voice, VoiceCommand{kVoiceVolumeCmd, 0, packed});
        }
    }
}

bool Sound::IsPlaying() const {
    VoiceLayerLock lock;
    return voices[0] != nullptr && playing;
}

uint8_t* Sound::makeSoundHandle(int channels, uint32_t rate, int bits, uint32_t bytes, int slot) {
    dataLength = bytes;
    DisposeSoundHandle(slot);
    // The sum would wrap in 32 bits: 4294967196 + 100 gives 0, a block too small for its samples.
    if (bytes > UINT32_MAX - kHeaderRoom) {
        return nullptr;
    }
    // The block comes zero-filled, header room included.
    soundHandles[slot] = VoiceBuffer_New(bytes + kHeaderRoom);
    if (soundHandles[slot] == nullptr) {
        return nullptr;
    }
    uint32_t headerLength = 0;
    if (VoiceBuffer_SetupHeader(soundHandles[slot], channels, rate, bits, bytes, &headerLength) !=
        kVoiceNoErr) {
        std::snprintf(lastError, sizeof lastError,
                      "can't create sound header ( makeSoundHandle ) ");
        return nullptr;
    }
    return VoiceBuffer_Block(soundHandles[slot]) + headerLength;
}

Voice* Sound::NewVoice(SoundDoneRoutine routine, int slot) {
    if (voices[slot] != nullptr) {
        Voice_Dispose(voices[slot]);
    }
    // Stored even when null, so a failed creation never leaves the disposed voice in the slot.
    voices[slot] = Voice_New(routine);
    return voices[slot];
}

void Sound::DisposeVoices() {
    for (Voice*& voice : voices) {
        if (voice != nullptr) {
            Voice_Dispose(voice);
            voice = nullptr;
        }
    }
}

void Sound::DisposeSoundHandle(int slot) {
    VoiceBuffer_Dispose(soundHandles[slot]);
    soundHandles[slot] = nullptr;
}

void Sound::FreeData() {
    DisposeVoices();
    if (decoderOpen) {
        ov_clear(&decoder->file);
        decoderOpen = false;
    }
    // A sample's file image is kept here; ReadFileToMemory frees it before the next read, or the
    // destructor does.
    if (kind != kSoundSample && memData != nullptr) {
        std::free(memData);
        memData = nullptr;
        data = nullptr;
        data2 = nullptr;
        dataLength = 0;
    }
    memPos = 0;
    memSize = 0;
}

int32_t Sound::ReadFileToMemory(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        size = std::ftell(file);
    }
    if (size <= 0 || size > INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return 0;
    }
    std::free(memData);
    memData = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    memPos = 0;
    memSize = 0;
    if (memData == nullptr) {
        std::fclose(file);
        return 0;
    }
    const size_t got = std::fread(memData, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    // A short read counts as failure, and memSize is set only after a full one, so it never
    // promises bytes that were not read.
    if (got != static_cast<size_t>(size)) {
        std::free(memData);
        memData = nullptr;
        return 0;
    }
    memSize = static_cast<uint32_t>(size);
    return static_cast<int32_t>(size);
}
