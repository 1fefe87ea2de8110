// Voices: their command queues, the immediate commands, and the mixing of all voices into one
// clipped stereo output.
#include "platform/audio/VoiceInternal.h"
#include "platform/audio/VoiceLayer.h"
#include <algorithm>
#include <new>
#include <vector>

namespace {

// Holds the list of live voices and renders them. Voice_Play and Voice_DoCommand append to a
// voice's ring queue; Voices_Mix has MixVoice drain it, so a queued command takes effect at the
// frame where the sound before it ends. Functions given a caller's voice look it up in this list
// under VoiceMutex, while Voices_Mix and Voices_Forget rely on their caller holding that lock. It
// is recursive, so a completion routine called from the mix can queue more on the same thread.
std::vector<Voice*> voices;

// A completion routine that keeps queueing callbacks without sound would never let the mix go on.
constexpr int kMaxEntriesPerMix = 4 * kVoiceQueueLength;
constexpr uint32_t kMixChunk = 1024;

// Voices are summed in 32 bits and clipped only afterwards. The array is shared by all mixes, so
// it needs the voice lock.
int32_t accumulator[kMixChunk * 2];

// Compares addresses without reading through the pointer, so a voice no longer in the list can be
// turned down.
bool IsLive(const Voice* voice) {
    return voice != nullptr && std::find(voices.begin(), voices.end(), voice) != voices.end();
}

// Index 0 is the oldest entry and the ring wraps: with head 126, index 3 is slot 1. An index equal
// to count is the free slot that Enqueue fills.
VoiceEntry& EntryAt(Voice& voice, int index) {
    return voice.queue[(voice.head + index) % kVoiceQueueLength];
}

int Enqueue(Voice& voice, const VoiceEntry& entry) {
    if (voice.count >= kVoiceQueueLength) {
        return kVoiceQueueFull;
    }
    EntryAt(voice, voice.count) = entry;
    ++voice.count;
    return kVoiceNoErr;
}

// A param2 of 0x01000080 gives left 128 (half volume) and right 256 (unity).
void SetLevels(Voice& voice, intptr_t param2) {
    const uint32_t packed = static_cast<uint32_t>(param2);
    voice.levelLeft = packed & 0xFFFF;
    voice.levelRight = packed >> 16;
}

// Takes the next entry off the queue and carries it out.
void RunNextEntry(Voice& voice) {
    // Copied and taken off the queue before it is carried out: the routine may queue into the slot
    // just freed, and the record it was handed must not change under it.
    VoiceEntry entry = voice.queue[voice.head];
    voice.head = (voice.head + 1) % kVoiceQueueLength;
    --voice.count;
    if (entry.buffer != nullptr) {
        if (entry.buffer->stale) {
            VoiceBuffer_Commit(entry.buffer);
        }
        voice.current = entry.buffer;
        voice.position = 0;
        return;
    }
    switch (entry.command.cmd) {
    case kVoiceCallBackCmd:
        if (voice.routine != nullptr) {
            voice.routine(&voice, &entry.command);
        }
        break;
    case kVoiceQuietCmd:
        voice.current = nullptr;
        break;
    case kVoiceVolumeCmd:
        SetLevels(voice, entry.command.param2);
        break;
    default: // reInit: a voice has no options to reset
        break;
    }
}

// The caller makes sure that this many frames are left in the current buffer. A sample of 1000 at
// level 128 adds 128000 >> 8 = 500. Even level 65535 times -32768 still fits in 32 bits.
void AddFrames(const Voice& voice, int32_t* out, uint32_t frames) {
    const VoiceBuffer& buffer = *voice.current;
    const int32_t left = static_cast<int32_t>(voice.levelLeft);
    const int32_t right = static_cast<int32_t>(voice.levelRight);
    if (buffer.mixChannels == 1) {
        const int16_t* in = buffer.mixData + voice.position;
        for (uint32_t i = 0; i < frames; ++i) {
            out[2 * i] += (in[i] * left) >> 8;
            out[2 * i + 1] += (in[i] * right) >> 8;
        }
    } else {
        const int16_t* in = buffer.mixData + 2 * voice.position;
        for (uint32_t i = 0; i < frames; ++i) {
            out[2 * i] += (in[2 * i] * left) >> 8;
            out[2 * i + 1] += (in[2 * i + 1] * right) >> 8;
        }
    }
}

// Mixes frames of one voice, moving through its queue as each buffer ends. A completion routine
// reached right at the end of the last frame runs now, not at the next mix.
void MixVoice(Voice& voice, int32_t* out, uint32_t frames) {
    uint32_t done = 0;
    int entries = 0;
    for (;;) {
        if (voice.current != nullptr) {
            // Tested only while a sound is current, so commands behind a sound that ends exactly
            // here still run before returning.
            if (done == frames) {
                return;
            }
            // With 300 frames left and 1024 wanted, 300 are mixed and the next queued buffer
            // starts at output frame 300, without a gap.
            const uint32_t left = voice.current->mixFrames - voice.position;
            const uint32_t n = std::min(frames - done, left);
            AddFrames(voice, out + 2 * done, n);
            done += n;
            voice.position += n;
            // A buffer of no frames ends here too, having added nothing.
            if (voice.position >= voice.current->mixFrames) {
                voice.current = nullptr;
            }
            continue;
        }
        // At most 512 entries are run per call; the rest stay queued for the next one.
        if (voice.count == 0 || ++entries > kMaxEntriesPerMix) {
            return;
        }
        RunNextEntry(voice);
    }
}

} // namespace

std::recursive_mutex& VoiceMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

Voice* Voice_New(VoiceCompletion routine) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    Voice* voice = new (std::nothrow) Voice;
    if (voice == nullptr) {
        return nullptr;
    }
    voice->routine = routine;
    try {
        voices.push_back(voice);
    } catch (const std::bad_alloc&) {
        delete voice;
        return nullptr;
    }
    return voice;
}

void Voice_Dispose(Voice* voice) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    auto it = std::find(voices.begin(), voices.end(), voice);
    if (it == voices.end()) {
        return;
    }
    // Later voices move down a place. Voices_Mix walks this list by index and MixVoice keeps using
    // its voice after a routine returns, hence the ban on disposing voices from a routine.
    voices.erase(it);
    delete voice;
}

int Voice_Play(Voice* voice, VoiceBuffer* buffer) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    if (!IsLive(voice)) {
        return kVoiceBadChannel;
    }
    if (buffer == nullptr || buffer->header == nullptr) {
        return kVoiceBadFormat;
    }
    // Converting on the calling thread spares the mix that work when the buffer's turn comes.
    if (buffer->stale) {
        VoiceBuffer_Commit(buffer);
    }
    return Enqueue(*voice, VoiceEntry{buffer, VoiceCommand{0, 0, 0}});
}

int Voice_DoCommand(Voice* voice, const VoiceCommand& command) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    if (!IsLive(voice)) {
        return kVoiceBadChannel;
    }
    // Acts now instead of taking a slot, so it succeeds even on a full queue. The sound already
    // playing goes on.
    if (command.cmd == kVoiceFlushCmd) {
        voice->head = 0;
        voice->count = 0;
        return kVoiceNoErr;
    }
    return Enqueue(*voice, VoiceEntry{nullptr, command});
}

int Voice_DoImmediate(Voice* voice, const VoiceCommand& command) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    if (!IsLive(voice)) {
        return kVoiceBadChannel;
    }
    switch (command.cmd) {
    case kVoiceQuietCmd:
        voice->current = nullptr;
        break;
    case kVoiceFlushCmd:
        voice->head = 0;
        voice->count = 0;
        break;
    case kVoiceVolumeCmd:
        SetLevels(*voice, command.param2);
        break;
    case kVoiceCallBackCmd:
        if (voice->routine != nullptr) {
            VoiceCommand copy = command;
            voice->routine(voice, &copy);
        }
        break;
    default: // reInit: a voice has no options to reset
        break;
    }
    return kVoiceNoErr;
}

void Voices_Mix(uint32_t frames, int16_t* out) {
    while (frames > 0) {
        const uint32_t n = std::min(frames, kMixChunk);
        std::fill(accumulator, accumulator + 2 * n, 0);
        // Goes by index and reads the size again each time, because a completion routine may
        // create a voice and make the vector reallocate.
        for (size_t i = 0; i < voices.size(); ++i) {
            MixVoice(*voices[i], accumulator, n);
        }
        // Without an output the voices still advance and their routines still run.
        if (out != nullptr) {
            for (uint32_t i = 0; i < 2 * n; ++i) {
                out[i] = static_cast<int16_t>(std::clamp(accumulator[i], -32768, 32767));
            }
            out += 2 * n;
        }
        frames -= n;
    }
}

void Voices_Forget(VoiceBuffer* buffer) {
    for (Voice* voice : voices) {
        if (voice->current == buffer) {
            voice->current = nullptr;
        }
        // Closes the gaps in place and in order: kept never passes i, so a write lands only on an
        // entry already read. A, B, A, C without A becomes B, C. Commands have a null buffer and
        // therefore stay.
        int kept = 0;
        for (int i = 0; i < voice->count; ++i) {
            const VoiceEntry entry = EntryAt(*voice, i);
            if (entry.buffer != buffer) {
                EntryAt(*voice, kept++) = entry;
            }
        }
        voice->count = kept;
    }
}
