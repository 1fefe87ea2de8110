// The voice layer's outputs: an SDL audio device, a silent clock that consumes the mix in real time
// when there is no device, or mixing by hand (deterministic runs, tests); and the WAV copy.
#include "platform/audio/VoiceLayer.h"
#include "platform/audio/AudioWavFile.h"
#include "platform/audio/VoiceInternal.h"
#include "platform/system/RunMode.h"
#include "platform/system/SdlAllocations.h"
#include "platform/system/Translation.h"
#include <SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

enum class Output { Closed, Manual, Deterministic, Device, Clock };

Output output = Output::Closed;
SDL_AudioDeviceID device = 0;
uint32_t deviceFrames = 0;
std::thread clockThread;
std::atomic<bool> clockRunning{false};
// Wakes the silent clock when it is stopped, paused or resumed.
std::mutex clockMutex;
std::condition_variable clockWake;
AudioWavFile wav;
VoiceOutputTap outputTap = nullptr;
void* outputTapUser = nullptr;
int16_t scratch[kVoiceDeviceFrames * 2];
std::atomic<bool> muted{false};
std::atomic<bool> paused{false};

// Mixes into out and hands the result on; lock held. Paused, out is silence and nothing moves.
void MixLocked(uint32_t frames, int16_t* out) {
    if (paused.load()) {
        std::memset(out, 0, frames * 2 * sizeof(int16_t));
        return;
    }
    Voices_Mix(frames, out);
    if (muted.load()) {
        std::memset(out, 0, frames * 2 * sizeof(int16_t));
    }
    wav.Write(out, frames);
    if (outputTap != nullptr) {
        outputTap(out, frames, outputTapUser);
    }
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int length) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    const uint32_t frames = static_cast<uint32_t>(length) / 4;
    SDL_memset(stream, 0, static_cast<size_t>(length));
    MixLocked(frames, reinterpret_cast<int16_t*>(stream));
}

bool OpenDevice() {
    TagSdlAllocations();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kVoiceOutputRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kVoiceDeviceFrames;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceFrames = have.samples;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// Consumes the mix at the output rate, so that sounds end and completion routines run on time.
// Paused, it sleeps until resumed and counts the time from there: the wait is not made up for.
void RunClock() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    uint64_t framesDone = 0;
    std::unique_lock<std::mutex> lock(clockMutex);
    while (clockRunning.load()) {
        if (paused.load()) {
            clockWake.wait(lock, [] { return !paused.load() || !clockRunning.load(); });
            start = Clock::now();
            framesDone = 0;
            continue;
        }
        lock.unlock();
        {
            std::lock_guard<std::recursive_mutex> voiceLock(VoiceMutex());
            MixLocked(kVoiceDeviceFrames, scratch);
        }
        framesDone += kVoiceDeviceFrames;
        lock.lock();
        clockWake.wait_until(
            lock, start + std::chrono::nanoseconds(framesDone * 1000000000ull / kVoiceOutputRate),
            [] { return paused.load() || !clockRunning.load(); });
    }
}

// Wakes the clock after its running or paused flag changed: taking its lock first means it is
// either not yet looking at the flags or already asleep, and so hears the call.
void WakeClock() {
    { std::lock_guard<std::mutex> lock(clockMutex); }
    clockWake.notify_all();
}

// A program that leaves by exit() still stops the mixing thread before the voices are destroyed.
void CloseAtExit() {
    static bool registered = false;
    if (!registered) {
        VoiceMutex();
        std::atexit(VoiceLayer_Close);
        registered = true;
    }
}

bool OpenWav(const char* wavOutPath) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    return wavOutPath == nullptr || wav.Open(wavOutPath);
}

} // namespace

bool VoiceLayer_Open(const char* wavOutPath) {
    VoiceLayer_Close();
    CloseAtExit();
    if (!OpenWav(wavOutPath)) {
        return false;
    }
    if (IsDeterministic()) {
        output = Output::Deterministic;
    } else if (OpenDevice()) {
        output = Output::Device;
    } else {
        TellOnStandardError(Translate("no sound device could be opened (%s); playing silently"),
                            SDL_GetError());
        clockRunning = true;
        clockThread = std::thread(RunClock);
        output = Output::Clock;
    }
    return true;
}

bool VoiceLayer_OpenManual(const char* wavOutPath) {
    VoiceLayer_Close();
    if (!OpenWav(wavOutPath)) {
        return false;
    }
    output = Output::Manual;
    return true;
}

void VoiceLayer_EndOfTurn() {
    if (output != Output::Deterministic) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    int16_t frames[kVoiceFramesPerTurn * 2];
    MixLocked(kVoiceFramesPerTurn, frames);
}

void VoiceLayer_Close() {
    if (output == Output::Device) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = 0;
        deviceFrames = 0;
    } else if (output == Output::Clock) {
        clockRunning = false;
        WakeClock();
        clockThread.join();
    }
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    wav.Close();
    output = Output::Closed;
    paused = false;
}

void VoiceLayer_MixFrames(uint32_t frames, int16_t* out) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    if (out != nullptr) {
        MixLocked(frames, out);
        return;
    }
    while (frames > 0) {
        const uint32_t n = frames < kVoiceDeviceFrames ? frames : kVoiceDeviceFrames;
        MixLocked(n, scratch);
        frames -= n;
    }
}

void VoiceLayer_SetMuted(bool mute) { muted = mute; }

bool VoiceLayer_IsMuted() { return muted.load(); }

void VoiceLayer_SetPaused(bool pause) {
    {
        std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
        paused = pause;
    }
    // Outside the voice lock: SDL holds its own lock around the device callback, which takes ours.
    if (output == Output::Device) {
        SDL_PauseAudioDevice(device, pause ? 1 : 0);
    }
    WakeClock();
}

bool VoiceLayer_IsPaused() { return paused.load(); }

uint32_t VoiceLayer_DeviceBufferFrames() { return deviceFrames; }

void VoiceLayer_SetOutputTap(VoiceOutputTap tap, void* user) {
    std::lock_guard<std::recursive_mutex> lock(VoiceMutex());
    outputTap = tap;
    outputTapUser = user;
}

void VoiceLayer_Lock() { VoiceMutex().lock(); }

void VoiceLayer_Unlock() { VoiceMutex().unlock(); }
