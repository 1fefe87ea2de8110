// The keys for grown-ups: each acts once per press, whether the press comes from a script (an edge
// of the polled key state) or from the real keyboard (latched as it happens, so that a press and
// release quicker than a frame still counts).
#include "platform/GrownUpKeys.h"

#include "platform/Input.h"
#include "platform/InputSource.h"
#include "platform/VoiceLayer.h"
#include "platform/WindowState.h"

#include <SDL.h>
#include <atomic>

namespace {
// Presses seen on the real keyboard and not yet acted on.
std::atomic<int> switchPresses{0};
std::atomic<int> mutePresses{0};
bool watching = false;
// The scripted combinations as they were at the previous call.
bool switchWasDown = false;
bool muteWasDown = false;

// Sees every key press as SDL reads it; the press is then taken off the queue by the pump.
int SDLCALL WatchKeys(void*, SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || event->key.repeat) {
        return 0;
    }
    const SDL_Scancode code = event->key.keysym.scancode;
    const Uint16 mod = event->key.keysym.mod;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (code == SDL_SCANCODE_F11 || (enter && (mod & KMOD_ALT))) {
        ++switchPresses;
    } else if (code == SDL_SCANCODE_M && (mod & KMOD_CTRL)) {
        ++mutePresses;
    }
    return 0;
}

void WatchRealKeyboard() {
    if (watching || SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    watching = true;
    SDL_AddEventWatch(WatchKeys, nullptr);
    SDL_EventState(SDL_KEYDOWN, SDL_ENABLE);
}

bool ControlDown() { return IsKeyDown(kKeyLeftControl) || IsKeyDown(kKeyRightControl); }

bool OptionDown() { return IsKeyDown(kKeyLeftOption) || IsKeyDown(kKeyRightOption); }

// True on the call where the combination goes down.
bool PressedNow(bool down, bool* wasDown) {
    const bool pressed = down && !*wasDown;
    *wasDown = down;
    return pressed;
}
} // namespace

void HandleGrownUpKeys() {
    bool switchScreen = false, mute = false;
    if (Input_Script() != nullptr) {
        const bool switchDown = IsKeyDown(kKeyF11) || (OptionDown() && IsKeyDown(kKeyReturn));
        switchScreen = PressedNow(switchDown, &switchWasDown);
        mute = PressedNow(ControlDown() && IsKeyDown(kKeyM), &muteWasDown);
    } else {
        WatchRealKeyboard();
        if (watching) {
            // Nobody else reads key presses: they only pass through the watch.
            SDL_FlushEvent(SDL_KEYDOWN);
        }
        switchScreen = switchPresses.exchange(0) % 2 == 1;
        mute = mutePresses.exchange(0) % 2 == 1;
    }
    if (switchScreen) {
        SwitchFullScreen();
    }
    if (mute) {
        VoiceLayer_SetMuted(!VoiceLayer_IsMuted());
    }
}

void ResetGrownUpKeysForTesting() {
    switchPresses = 0;
    mutePresses = 0;
    switchWasDown = false;
    muteWasDown = false;
}
