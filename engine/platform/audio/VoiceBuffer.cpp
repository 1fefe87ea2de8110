// Sound buffers: the block with its header and PCM, and the conversion of that PCM to the mixer's
// rate and sample format with SDL's audio converter.
#include "platform/audio/VoiceInternal.h"
#include "platform/audio/VoiceLayer.h"
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Keeps each sound twice: the caller's block with header and source PCM, and mixData, the
// converted copy the mixer reads. VoiceBuffer_SetupHeader checks the format, allocates mixData and
// marks the buffer stale; the caller then fills in the PCM, and VoiceBuffer_Commit converts it and
// sets the frame count. Before mixData is replaced or freed, Voices_Forget takes the buffer out of
// every voice under the voice lock, so none goes on reading released memory.
constexpr uint32_t kMaxMixBytes = 1u << 30;

// Mono stays mono, as the mixer feeds it to both sides itself; 2 to 8 channels become stereo.
int MixChannelsFor(int channels) { return channels == 1 ? 1 : 2; }

// Sets up SDL's converter from the header's format to the mixer's; false for a format it refuses.
bool BuildConverter(const VoiceBufferHeader& header, SDL_AudioCVT* cvt) {
    const SDL_AudioFormat from = header.bits == 8 ? AUDIO_U8 : AUDIO_S16MSB;
    return SDL_BuildAudioCVT(cvt, from, static_cast<Uint8>(header.channels),
                             static_cast<int>(header.sampleRate), AUDIO_S16SYS,
                             static_cast<Uint8>(MixChannelsFor(header.channels)),
                             static_cast<int>(kVoiceOutputRate)) >= 0;
}

// Drops an incomplete last frame: 1003 bytes of 16-bit stereo, at 4 bytes a frame, give 1000.
uint32_t WholeFrames(const VoiceBufferHeader& header) {
    const uint32_t frameBytes = header.channels * (header.bits / 8u);
    return header.byteCount / frameBytes * frameBytes;
}

} // namespace

VoiceBuffer* VoiceBuffer_New(uint32_t blockSize) {
    // One byte is asked for when the size is zero, since calloc may answer null for zero and that
    // would pass for a failure.
    uint8_t* block = static_cast<uint8_t*>(std::calloc(blockSize == 0 ? 1 : blockSize, 1));
    if (block == nullptr) {
        return nullptr;
    }
    VoiceBuffer* buffer = new (std::nothrow) VoiceBuffer;
    if (buffer == nullptr) {
        std::free(block);
        return nullptr;
    }
    buffer->block = block;
    buffer->blockSize = blockSize;
    return buffer;
}

void VoiceBuffer_Dispose(VoiceBuffer* buffer) {
    if (buffer == nullptr) {
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
        Voices_Forget(buffer);
    }
    std::free(buffer->mixData);
    std::free(buffer->block);
    delete buffer;
}

uint8_t* VoiceBuffer_Block(VoiceBuffer* buffer) {
    return buffer == nullptr ? nullptr : buffer->block;
}

int VoiceBuffer_SetupHeader(VoiceBuffer* buffer, int channels, uint32_t sampleRate, int bits,
                            uint32_t byteCount, uint32_t* headerLength) {
    if (buffer == nullptr || channels < 1 || channels > 8 || (bits != 8 && bits != 16) ||
        sampleRate < 1000 || sampleRate > 384000) {
        return kVoiceBadFormat;
    }
    const uint32_t length = sizeof(VoiceBufferHeader);
    // The size is tested first so that the subtraction cannot wrap below zero.
    if (buffer->blockSize < length || byteCount > buffer->blockSize - length) {
        return kVoiceNoMemory;
    }
    VoiceBufferHeader header{{'P', 'C', 'M', ' '},
                             static_cast<uint16_t>(channels),
                             static_cast<uint16_t>(bits),
                             sampleRate,
                             byteCount};
    SDL_AudioCVT cvt;
    if (!BuildConverter(header, &cvt)) {
        return kVoiceBadFormat;
    }
    // SDL converts in place and may need len_mult times the source size on the way: 1000 bytes
    // with a len_mult of 4 take 4000. The product is 64-bit so that it cannot wrap before the
    // limit is checked.
    const uint64_t capacity =
        static_cast<uint64_t>(byteCount) * static_cast<uint64_t>(cvt.needed ? cvt.len_mult : 1);
    if (capacity > kMaxMixBytes) {
        return kVoiceNoMemory;
    }
    // Refusals above leave the old sound intact; from here on it is gone, even if the allocation
    // fails.
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    Voices_Forget(buffer);
    std::free(buffer->mixData);
    buffer->mixData = static_cast<int16_t*>(std::malloc(capacity == 0 ? 1 : capacity));
    buffer->mixCapacity = static_cast<uint32_t>(capacity);
    buffer->mixFrames = 0;
    buffer->mixChannels = MixChannelsFor(channels);
    buffer->stale = true;
    // With header null, Voice_Play and VoiceBuffer_Commit turn the buffer away before touching
    // mixData.
    if (buffer->mixData == nullptr) {
        buffer->header = nullptr;
        buffer->mixCapacity = 0;
        return kVoiceNoMemory;
    }
    std::memcpy(buffer->block, &header, sizeof header);
    buffer->header = reinterpret_cast<const VoiceBufferHeader*>(buffer->block);
    *headerLength = length;
    return kVoiceNoErr;
}

void VoiceBuffer_Commit(VoiceBuffer* buffer) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    if (buffer == nullptr || buffer->header == nullptr) {
        return;
    }
    const VoiceBufferHeader& header = *buffer->header;
    const uint32_t bytes = WholeFrames(header);
    // The converter overwrites its input, so it works on a copy; when no conversion is needed,
    // this copy is already the result.
    std::memcpy(buffer->mixData, buffer->block + sizeof(VoiceBufferHeader), bytes);
    uint32_t converted = bytes;
    SDL_AudioCVT cvt;
    if (BuildConverter(header, &cvt) && cvt.needed && bytes > 0) {
        cvt.buf = reinterpret_cast<Uint8*>(buffer->mixData);
        cvt.len = static_cast<int>(bytes);
        // A failed conversion leaves zero frames, so the buffer ends as soon as it starts.
        converted = SDL_ConvertAudio(&cvt) == 0 ? static_cast<uint32_t>(cvt.len_cvt) : 0;
    }
    // 4000 converted bytes are 1000 stereo frames or 2000 mono ones.
    buffer->mixFrames = converted / (2u * static_cast<uint32_t>(buffer->mixChannels));
    buffer->stale = false;
}
