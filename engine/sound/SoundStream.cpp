// Streamed music: the Ogg Vorbis file read whole into memory and decoded through four memory
// callbacks, two 4096-byte buffers taking turns on one voice, and their completion routine.
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceBuffer.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"
#include "sound/SoundState.h"
#include "sound/VorbisDecoder.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

static_assert(std::is_same<ogg_int64_t, int64_t>::value, "MemSeek's offset is vorbisfile's");

size_t Sound::MemRead(void* destination, size_t size, size_t count, void* source) {
    Sound* s = static_cast<Sound*>(source);
    if (s == nullptr) {
        return static_cast<size_t>(-1);
    }
    if (s->memPos >= s->memSize) {
        return 0;
    }
    if (count != 0 && size > static_cast<size_t>(INT64_MAX) / count) {
        return static_cast<size_t>(-1); // the byte count would not be a positive number
    }
    size_t n = size * count;
    if (n > s->memSize - s->memPos) {
        n = s->memSize - s->memPos;
    }
    std::memcpy(destination, s->memData + s->memPos, n);
    s->memPos += static_cast<uint32_t>(n);
    if (s->memPos > s->memSize) {
        s->memPos = s->memSize;
    }
    return n;
}

// Only the low 32 bits of the offset count; a position before the start wraps round and is then
// held at the end, like one beyond it.
int Sound::MemSeek(void* source, int64_t offset, int whence) {
    Sound* s = static_cast<Sound*>(source);
    if (s == nullptr) {
        return -1;
    }
    const uint32_t low = static_cast<uint32_t>(offset);
    if (whence == SEEK_SET) {
        s->memPos = low;
    } else if (whence == SEEK_CUR) {
        s->memPos += low;
    } else if (whence == SEEK_END) {
        s->memPos = s->memSize + low;
    }
    if (s->memPos > s->memSize) {
        s->memPos = s->memSize;
    }
    return 0;
}

int Sound::MemClose(void*) {
    return -1; // the image belongs to the Sound
}

long Sound::MemTell(void* source) {
    const Sound* s = static_cast<const Sound*>(source);
    return s == nullptr ? -1 : static_cast<long>(s->memPos);
}

// Opens the decoder on the file image and takes the stream's format from it.
bool Sound::OpenDecoder() {
    static const ov_callbacks memoryCallbacks = {&Sound::MemRead, &Sound::MemSeek, &Sound::MemClose,
                                                 &Sound::MemTell};
    if (!decoder) {
        decoder = std::make_unique<StreamDecoder>();
    }
    if (ov_open_callbacks(this, &decoder->file, nullptr, 0, memoryCallbacks) != 0) {
        return false; // vorbisfile has cleared the decoder itself
    }
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (info == nullptr || !EveryLinkSetsUp(&decoder->file)) {
        ov_clear(&decoder->file);
        return false;
    }
    const uint16_t channels = static_cast<uint16_t>(info->channels);
    const uint32_t rate = static_cast<uint32_t>(info->rate);
    streamFormat = SoundFormat{
        1, channels, rate, rate * channels * 2u, static_cast<uint16_t>(channels * 2), 16, 20};
    decoderOpen = true;
    return true;
}

bool Sound::OpenStreamFile(const char* path) {
    {
        VoiceLayerLock lock;
        std::snprintf(fileName, sizeof fileName, "%s", path == nullptr ? "" : path);
        kind = kSoundStream;
        FreeData();
    }
    if (path == nullptr || ReadFileToMemory(path) <= 0) {
        return false;
    }
    if (!OpenDecoder()) {
        return false;
    }
    const uint16_t channels = streamFormat.channelCount;
    const uint32_t rate = streamFormat.sampleRate;
    format = &streamFormat;
    DisposeVoices();
    if (NewVoice(streamDoneUPP, 0) == nullptr) {
        return false;
    }
    data = makeSoundHandle(channels, rate, 16, kStreamBufferBytes, 0);
    data2 = makeSoundHandle(channels, rate, 16, kStreamBufferBytes, 1);
    if (data == nullptr || data2 == nullptr) {
        DisposeVoices(); // a stream that did not open has no voice
        return false;
    }
    // A raw seek to the first byte reaches the first sample without the page search of a timed
    // seek, which a crafted file can turn into a wild memmove inside the Ogg library.
    ov_raw_seek(&decoder->file, 0);
    queuedBuffer = 0;
    FillStreamBuffer(0);
    FillStreamBuffer(1);
    return true;
}

void Sound::PlayStream(bool loopTrack) {
    VoiceLayerLock lock;
    if (voices[0] == nullptr || kind != kSoundStream) {
        return;
    }
    StopStream();
    ov_raw_seek(&decoder->file, 0);
    queuedBuffer = 0;
    endOfStream = false;
    loop = loopTrack;
    FillStreamBuffer(0);
    FillStreamBuffer(1);
    Voice_Play(voices[0], soundHandles[0]);
    Voice_DoCommand(voices[0],
                    VoiceCommand{kVoiceCallBackCmd, 0, reinterpret_cast<intptr_t>(this)});
    playing = true;
    SetVolume(volume);
}

void Sound::FillStreamBuffer(int index) {
    if (voices[0] == nullptr || kind != kSoundStream) {
        return;
    }
    if (endOfStream) {
        StopStream();
        return;
    }
    uint8_t* buffer = index == 0 ? data : data2;
    if (buffer == nullptr) {
        return;
    }
    std::memset(buffer, 0, kStreamBufferBytes);
    uint32_t filled = 0;
    long r = 0;
    int bitstream = 0;
    for (;;) {
        r = ov_read(&decoder->file, reinterpret_cast<char*>(buffer) + filled,
                    static_cast<int>(kStreamBufferBytes - filled), 1, 2, 1, &bitstream);
        if (r <= 0) {
            break;
        }
        filled += static_cast<uint32_t>(r);
        if (filled >= kStreamBufferBytes) {
            break;
        }
    }
    if (r < 0) {
        // A decoding error or a hole: this buffer plays as silence, the next goes on from here.
        std::memset(buffer, 0, kStreamBufferBytes);
    } else if (r == 0) {
        if (loop) {
            ov_raw_seek(&decoder->file, 0);
        } else {
            endOfStream = true;
        }
    }
    VoiceBuffer_Commit(soundHandles[index]);
}

// The queued flush does away only with what was queued before it, so a buffer that PlayStream
// queues right after still plays.
void Sound::StopStream() {
    if (voices[0] == nullptr || kind != kSoundStream) {
        return;
    }
    Voice_DoImmediate(voices[0], VoiceCommand{kVoiceQuietCmd, 0, 0});
    Voice_DoCommand(voices[0], VoiceCommand{kVoiceFlushCmd, 0, 0});
    Voice_DoCommand(voices[0], VoiceCommand{kVoiceReInitCmd, 0, 0});
    for (int i = 0; i < 2; ++i) {
        uint8_t* buffer = i == 0 ? data : data2;
        if (buffer != nullptr) {
            std::memset(buffer, 0, kStreamBufferBytes);
            VoiceBuffer_Commit(soundHandles[i]);
        }
    }
    playing = false;
    endOfStream = true;
}

void Sound::StreamBufferDone(Voice* voice, VoiceCommand* command) {
    Sound* s = reinterpret_cast<Sound*>(command->param2);
    if (s == nullptr || !s->playing) {
        return;
    }
    // The buffer filled ahead starts at once; the one just finished is refilled while it plays.
    if (s->queuedBuffer == 0) {
        s->queuedBuffer = 1;
        Voice_Play(voice, s->soundHandles[1]);
        s->FillStreamBuffer(0);
    } else {
        s->queuedBuffer = 0;
        Voice_Play(voice, s->soundHandles[0]);
        s->FillStreamBuffer(1);
    }
    if (!s->endOfStream) {
        Voice_DoCommand(voice, *command);
        s->playing = true;
    } else {
        // The buffer just started plays out; the partly filled last one is never heard.
        s->playing = false;
    }
    if (musicVolume != lastMusicVolume) {
        lastMusicVolume = musicVolume;
        s->SetVolume(-1);
    }
}
