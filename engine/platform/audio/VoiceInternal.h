// What the voice layer's own files share: the buffer and voice records, the lock and the mixer.
#pragma once
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceBuffer.h"
#include <cstdint>
#include <mutex>

// The header written at the start of a buffer's block.
struct VoiceBufferHeader {
    char tag[4];
    uint16_t channels;
    uint16_t bits;
    uint32_t sampleRate;
    uint32_t byteCount;
};

struct VoiceBuffer {
    uint8_t* block = nullptr;
    uint32_t blockSize = 0;
    const VoiceBufferHeader* header = nullptr; // null until a header is set up
    int16_t* mixData = nullptr;                // converted PCM, 1 or 2 channels
    uint32_t mixCapacity = 0;                  // bytes of mixData
    uint32_t mixFrames = 0;
    int mixChannels = 0;
    bool stale = true; // the PCM changed since it was last converted
};

// One queue entry: a buffer to play, or a command when buffer is null.
struct VoiceEntry {
    VoiceBuffer* buffer;
    VoiceCommand command;
};

constexpr int kVoiceQueueLength = 128;

struct Voice {
    VoiceCompletion routine = nullptr;
    uint32_t levelLeft = 256;
    uint32_t levelRight = 256;
    VoiceBuffer* current = nullptr; // the buffer now playing
    uint32_t position = 0;          // next frame of current
    VoiceEntry queue[kVoiceQueueLength];
    int head = 0;
    int count = 0;
};

// The lock of the whole voice layer.
std::recursive_mutex& VoiceMutex();

// Adds the next frames of every voice into out (frames * 2 samples, clipped); lock held.
void Voices_Mix(uint32_t frames, int16_t* out);

// Takes a buffer out of every voice that plays it or holds it in its queue; lock held.
void Voices_Forget(VoiceBuffer* buffer);
