// State shared by every Sound object: the live count, the completion routines, the voice counter
// and the global volume scales.
#pragma once
#include <cstdint>

struct Voice;
struct VoiceCommand;

using SoundDoneRoutine = void (*)(Voice* voice, VoiceCommand* command);

// Kinds of Sound.
constexpr uint8_t kSoundStream = 1;
constexpr uint8_t kSoundSample = 2;

// Number of live Sound objects.
extern int32_t soundCount;
// Completion routine of sample voices; set with the first object, cleared with the last.
extern SoundDoneRoutine sampleDoneUPP;
// Completion routine of stream voices; same lifetime.
extern SoundDoneRoutine streamDoneUPP;
// Voice that the next Sound::Play uses, one counter for all sounds.
extern int16_t nextVoice;
// Global scale in percent applied to samples.
extern int32_t effectsVolume;
// Global scale in percent applied to streams.
extern int32_t musicVolume;
// musicVolume as last applied by the stream completion routine.
extern int32_t lastMusicVolume;
// Largest decoded PCM of one Ogg effect, 256 MB: a larger one is refused rather than
// half-allocated (tests lower it).
extern uint64_t sampleByteLimit;
