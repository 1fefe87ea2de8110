// The keys for grown-ups: each acts once per press, whether the press comes from a script (an edge
// of the polled key state) or from the real keyboard (latched as it happens, so that a press and
// release quicker than a frame still counts).
#include "platform/loop/GrownUpKeys.h"

#include "platform/audio/VoiceLayer.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecord.h"
#include "platform/input/InputSource.h"
#include "platform/video/WindowState.h"

namespace {
// The scripted combinations as they were at the previous call.
bool switchWasDown = false;
bool muteWasDown = false;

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
        int switchPresses = 0, mutePresses = 0;
        InputRecord_TakeGrownUpPresses(&switchPresses, &mutePresses);
        switchScreen = switchPresses % 2 == 1;
        mute = mutePresses % 2 == 1;
    }
    if (switchScreen) {
        SwitchFullScreen();
    }
    if (mute) {
        VoiceLayer_SetMuted(!VoiceLayer_IsMuted());
    }
}

void ResetGrownUpKeysForTesting() {
    int switchPresses = 0, mutePresses = 0;
    InputRecord_TakeGrownUpPresses(&switchPresses, &mutePresses);
    switchWasDown = false;
    muteWasDown = false;
}
