// Voices of the voice layer: each plays queued sound buffers one after the other and runs its
// completion routine when it reaches a queued callback command, like the old sound channels.
#pragma once
#include <cstdint>

struct Voice;
struct VoiceBuffer;

// Command codes, numbered as on the old sound channels.
enum : uint16_t {
    kVoiceQuietCmd = 3,
    kVoiceFlushCmd = 4,
    kVoiceReInitCmd = 5,
    kVoiceCallBackCmd = 13,
    kVoiceVolumeCmd = 46,
};

// Results of voice and buffer operations.
enum : int {
    kVoiceNoErr = 0,
    kVoiceNoMemory = -108,
    kVoiceQueueFull = -203,
    kVoiceBadChannel = -205,
    kVoiceBadFormat = -206,
};

// One command record. param2 is wide enough to bring back a pointer; for kVoiceVolumeCmd it is
// right level * 65536 + left level, 256 being unity gain.
struct VoiceCommand {
    uint16_t cmd;
    int16_t param1;
    intptr_t param2;
};

// A completion routine: runs on the mixing thread, with the voice layer's lock held, when the voice
// reaches a queued kVoiceCallBackCmd; it receives a copy of that very record. It may queue more
// sounds and commands, but must not dispose voices.
using VoiceCompletion = void (*)(Voice* voice, VoiceCommand* command);

// A new voice at unity volume with the given completion routine (null when memory is short).
Voice* Voice_New(VoiceCompletion routine);

// Stops the voice at once and releases it; waits for a completion routine that is running.
void Voice_Dispose(Voice* voice);

// Queues a buffer on the voice and returns at once: it starts when what is queued before it is
// done.
int Voice_Play(Voice* voice, VoiceBuffer* buffer);

// Queues a command behind what is waiting on the voice. A queued kVoiceFlushCmd does away with
// everything queued before it and keeps what is queued after it. Never waits: a full queue
// (128 entries) answers kVoiceQueueFull.
int Voice_DoCommand(Voice* voice, const VoiceCommand& command);

// Acts at once, ahead of the queue: quiet stops the sound now playing, flush empties the queue,
// reInit resets the voice (it has no options, so nothing changes), volume sets the levels,
// callBack runs the completion routine now.
int Voice_DoImmediate(Voice* voice, const VoiceCommand& command);
