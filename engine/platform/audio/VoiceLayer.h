// The voice layer: voices with command queues mixed into one SDL audio device, into a silent clock
// when there is no device, or by hand in deterministic runs and tests.
#pragma once
#include <cstdint>

// The output: 44 100 Hz, stereo, 16-bit signed samples in native byte order.
constexpr uint32_t kVoiceOutputRate = 44100;
// Frames mixed at the end of each main-loop turn in deterministic runs (1/60 s).
constexpr uint32_t kVoiceFramesPerTurn = 735;
// Frames of the audio device's buffer that the layer asks for.
constexpr uint32_t kVoiceDeviceFrames = 512;

// Opens the audio output (silent when no device can be had); wavOutPath, when not null, also
// receives everything that is mixed. In deterministic runs no device is opened and
// VoiceLayer_EndOfTurn does the mixing. False only when the WAV file cannot be written.
bool VoiceLayer_Open(const char* wavOutPath);

// End of one main-loop turn: in deterministic runs, mixes exactly 735 frames.
void VoiceLayer_EndOfTurn();

// Closes the output and finishes the WAV file.
void VoiceLayer_Close();

// Opens the layer with no device and no clock: nothing is mixed but by VoiceLayer_MixFrames.
// For tests and benchmarks. False only when the WAV file cannot be written.
bool VoiceLayer_OpenManual(const char* wavOutPath);

// Mixes the next frames of every voice (running completion routines on this thread) into out,
// frames * 2 interleaved samples (out may be null), and into the WAV file when there is one.
// Paused, out receives silence and nothing else happens.
void VoiceLayer_MixFrames(uint32_t frames, int16_t* out);

// Mutes (or brings back) everything mixed from now on, for the audio device and the WAV file alike;
// the voices play on, unheard. Off until set.
void VoiceLayer_SetMuted(bool muted);

// True while the output is muted.
bool VoiceLayer_IsMuted();

// Pauses (or resumes) the whole layer: while paused nothing is mixed, so no voice moves, no
// completion routine runs, the device plays silence and the WAV file receives nothing; resumed,
// every voice goes on from the frame it had reached. Muting is a switch of its own. Off until set;
// closing the layer clears it. Not to be called with the layer's lock held.
void VoiceLayer_SetPaused(bool paused);

// True while the layer is paused.
bool VoiceLayer_IsPaused();

// Frames per buffer of the open audio device; 0 when no device is open.
uint32_t VoiceLayer_DeviceBufferFrames();

// Receives every block of mixed output right after it is mixed, on the mixing thread, with the
// lock held. For measurements.
using VoiceOutputTap = void (*)(const int16_t* frames, uint32_t frameCount, void* user);

// Sets the output tap (null removes it).
void VoiceLayer_SetOutputTap(VoiceOutputTap tap, void* user);

// Takes the voice layer's lock (recursive). Mixing and completion routines run under it, so code
// that holds it never meets a completion routine halfway.
void VoiceLayer_Lock();

// Releases the lock taken by VoiceLayer_Lock.
void VoiceLayer_Unlock();

// Holds the voice layer's lock for as long as it lives.
class VoiceLayerLock {
  public:
    VoiceLayerLock() { VoiceLayer_Lock(); }
    ~VoiceLayerLock() { VoiceLayer_Unlock(); }
    VoiceLayerLock(const VoiceLayerLock&) = delete;
    VoiceLayerLock& operator=(const VoiceLayerLock&) = delete;
};
