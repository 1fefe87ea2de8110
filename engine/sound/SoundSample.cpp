// Sound effects: loading a whole Ogg Vorbis or WAV file, playing it on the next voice, stopping it,
// and the completion routine that replays a looping sample.
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceBuffer.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"
#include "sound/SoundState.h"
#include "sound/VorbisDecoder.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kReadChunk = 4096;

uint16_t ReadLittle16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t ReadLittle32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void LittleToHost16(uint8_t* p) {
    const uint16_t v = static_cast<uint16_t>(p[0] | p[1] << 8);
    std::memcpy(p, &v, sizeof v);
}

void LittleToHost32(uint8_t* p) {
    const uint32_t v = ReadLittle32(p);
    std::memcpy(p, &v, sizeof v);
}

constexpr uint16_t kWavePcm = 1;
constexpr uint16_t kWaveExtensible = 0xFFFE;
// The tail every wave sub-format identifier shares after its two-byte format tag.
constexpr uint8_t kWaveGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// True when the "fmt " body at body holds plain PCM: format tag 1, or the extensible format whose
// sub-format (24 bytes into its 40-byte body, which must lie before end) is PCM.
bool IsPcmFormat(const uint8_t* body, const uint8_t* end) {
    const uint16_t tag = ReadLittle16(body);
    if (tag == kWavePcm) {
        return true;
    }
    if (tag != kWaveExtensible || end - body < 40) {
        return false;
    }
    const uint8_t* subFormat = body + 24;
    return ReadLittle16(subFormat) == kWavePcm &&
           std::memcmp(subFormat + 2, kWaveGuidTail, sizeof kWaveGuidTail) == 0;
}

void CopyPath(char (&to)[260], const char* path) {
    std::snprintf(to, sizeof to, "%s", path == nullptr ? "" : path);
}

VoiceCommand CallBackTo(Sound* sound) {
    return VoiceCommand{kVoiceCallBackCmd, 0, reinterpret_cast<intptr_t>(sound)};
}

void Silence(Voice* voice) {
    Voice_DoImmediate(voice, VoiceCommand{kVoiceQuietCmd, 0, 0});
    Voice_DoImmediate(voice, VoiceCommand{kVoiceFlushCmd, 0, 0});
    Voice_DoImmediate(voice, VoiceCommand{kVoiceReInitCmd, 0, 0});
}

// Opens an Ogg Vorbis file for decoding, the decoder owning the file from then on; false, with
// nothing left open, when it is not one or its codebooks cannot be set up.
bool OpenOggFile(const char* path, OggVorbis_File& vf) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    if (ov_open(file, &vf, nullptr, 0) != 0) {
        std::fclose(file); // a failed open leaves the file to its caller
        return false;
    }
    if (!EveryLinkSetsUp(&vf)) {
        ov_clear(&vf);
        return false;
    }
    return true;
}

} // namespace

bool Sound::LoadSampleFile(const char* path, int32_t percent, bool loopSample,
                           int16_t voiceWanted) {
    {
        VoiceLayerLock lock;
        voiceCount = voiceWanted < 1 ? 1 : (voiceWanted >= kMaxVoices ? kMaxVoices : voiceWanted);
        CopyPath(fileName, path);
        kind = kSoundSample;
        FreeData();
        DisposeVoices();
        DisposeSoundHandle(0);
        loop = loopSample;
        volume = percent;
    }
    if (path == nullptr) {
        return false;
    }
    if (std::strstr(path, ".ogg") != nullptr) {
        return LoadOggSample(path);
    }
    const int32_t size = ReadFileToMemory(path);
    if (size <= 0) {
        return false;
    }
    if (ParseWav(static_cast<uint32_t>(size)) <= 0) {
        FreeData();
        format = nullptr;
        return false;
    }
    uint8_t* pcm = makeSoundHandle(format->channelCount, format->sampleRate, format->bitsPerSample,
                                   dataLength, 0);
    format = nullptr; // it points into the file image, which goes below
    if (pcm == nullptr) {
        return false;
    }
    DisposeVoices();
    for (int i = 0; i < voiceCount; ++i) {
        if (NewVoice(sampleDoneUPP, i) == nullptr) {
            FreeData();
            return false;
        }
    }
    std::memcpy(pcm, data, dataLength);
    data = pcm;
    VoiceBuffer_Commit(soundHandles[0]);
    std::free(memData);
    memData = nullptr;
    memPos = 0;
    memSize = 0;
    return true;
}

// Finds the first "data" and the first "fmt " anywhere in the file image, byte by byte. A match
// counts only when what is read of it lies inside the image: the length of "data" (a longer length
// is cut to the bytes that follow), the sixteen bytes of "fmt " fields. A file without "fmt " is
// refused, and so is one whose samples are not plain PCM; data that end inside a frame (16-bit data
// of odd length) lose that part frame.
int32_t Sound::ParseWav(uint32_t fileSize) {
    format = nullptr;
    data = nullptr;
    dataLength = 0;
    for (uint32_t i = 0; i + 8 <= fileSize; ++i) {
        if (std::memcmp(memData + i, "data", 4) == 0) {
            data = memData + i + 8;
            dataLength = ReadLittle32(memData + i + 4);
            if (dataLength > fileSize - (i + 8)) {
                dataLength = fileSize - (i + 8);
            }
            break;
        }
    }
    for (uint32_t i = 0; i + 8 + 16 <= fileSize; ++i) {
        if (std::memcmp(memData + i, "fmt ", 4) == 0) {
            uint8_t* body = memData + i + 8;
            if (!IsPcmFormat(body, memData + fileSize)) {
                return 0; // compressed or float samples would play as noise
            }
            LittleToHost16(body + 0);
            LittleToHost16(body + 2);
            LittleToHost32(body + 4);
            LittleToHost32(body + 8);
            LittleToHost16(body + 12);
            LittleToHost16(body + 14);
            if (i + 8 + 18 <= fileSize) {
                LittleToHost16(body + 16);
            }
            format = reinterpret_cast<SoundFormat*>(body);
            break;
        }
    }
    if (format == nullptr || data == nullptr) {
        return 0;
    }
    // Only whole frames are kept, so that no sample is ever half there; a format that claims no
    // channels still counts whole samples, so the pair swap below stays inside the image.
    const uint32_t channels = format->channelCount > 0 ? format->channelCount : 1u;
    const uint32_t frameBytes = channels * (format->bitsPerSample == 8 ? 1u : 2u);
    dataLength -= dataLength % frameBytes;
    if (format->bitsPerSample == 8) {
        return static_cast<int32_t>(dataLength);
    }
    // Held 16-bit samples are big-endian, the order the voice layer's buffers take.
    for (uint32_t j = 0; j < dataLength; j += 2) {
        const uint8_t low = data[j];
        data[j] = data[j + 1];
        data[j + 1] = low;
    }
    return static_cast<int32_t>(dataLength);
}

// Decodes an Ogg Vorbis file twice: once to count its bytes, once into a handle of that size.
bool Sound::LoadOggSample(const char* path) {
    FreeData();
    OggVorbis_File vf;
    if (!OpenOggFile(path, vf)) {
        return false;
    }
    char* scratch = static_cast<char*>(std::malloc(kReadChunk));
    if (scratch == nullptr) {
        ov_clear(&vf);
        return false;
    }
    uint64_t total = 0;
    int bitstream = 0;
    for (long r; (r = ov_read(&vf, scratch, kReadChunk, 1, 2, 1, &bitstream)) > 0;) {
        total += static_cast<uint64_t>(r);
    }
    std::free(scratch);
    ov_clear(&vf);
    if (total == 0 || total > sampleByteLimit) {
        return false;
    }
    dataLength = static_cast<uint32_t>(total);
    if (!OpenOggFile(path, vf)) {
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (info == nullptr) {
        ov_clear(&vf);
        return false;
    }
    const uint16_t channels = static_cast<uint16_t>(info->channels);
    const uint32_t rate = static_cast<uint32_t>(info->rate);
    SoundFormat oggFormat{
        0, channels, rate, rate * channels * 2u, static_cast<uint16_t>(channels * 2), 16, 20};
    format = &oggFormat;
    bool ok = true;
    DisposeVoices();
    for (int i = 0; i < voiceCount && ok; ++i) {
        ok = NewVoice(sampleDoneUPP, i) != nullptr;
    }
    data = ok ? makeSoundHandle(channels, rate, 16, dataLength, 0) : nullptr;
    uint32_t filled = 0;
    while (data != nullptr && filled < dataLength) {
        const long r = ov_read(&vf, reinterpret_cast<char*>(data) + filled,
                               static_cast<int>(dataLength - filled), 1, 2, 1, &bitstream);
        if (r <= 0) {
            break;
        }
        filled += static_cast<uint32_t>(r);
    }
    ov_clear(&vf);
    format = nullptr;
    if (filled == 0) {
        DisposeVoices(); // a failed load leaves no voice to play
        return false;
    }
    VoiceBuffer_Commit(soundHandles[0]);
    return true;
}

void Sound::StopVoice(int slot) {
    if (voices[slot] == nullptr || kind != kSoundSample) {
        return;
    }
    Silence(voices[slot]);
    playing = false;
}

void Sound::Play() {
    VoiceLayerLock lock;
    // A stream starts with PlayStream; its buffers are not a sample to replay.
    if (voices[0] == nullptr || kind != kSoundSample) {
        return;
    }
    // The shared counter may point past this sound's voices after a sound with more voices
    // played: start again at the first.
    const int k = nextVoice < voiceCount && nextVoice >= 0 ? nextVoice : 0;
    StopVoice(k);
    Voice_Play(voices[k], soundHandles[0]);
    playing = true;
    Voice_DoCommand(voices[k], CallBackTo(this));
    nextVoice = static_cast<int16_t>(k + 1 < voiceCount ? k + 1 : 0);
    SetVolume(volume);
}

void Sound::Stop() {
    VoiceLayerLock lock;
    if (voices[0] == nullptr || kind != kSoundSample) {
        return;
    }
    for (int i = 0; i < voiceCount; ++i) {
        if (voices[i] != nullptr) {
            Silence(voices[i]);
        }
    }
    playing = false;
}

void Sound::SampleDone(Voice* voice, VoiceCommand* command) {
    Sound* s = reinterpret_cast<Sound*>(command->param2);
    if (s == nullptr || !s->playing) {
        return;
    }
    if (s->loop) {
        Voice_Play(voice, s->soundHandles[0]);
        Voice_DoCommand(voice, *command);
        s->playing = true;
    } else {
        // The first voice to finish clears the mark, even if others of this sound still sound.
        s->playing = false;
    }
}
