// The keys for grown-ups, told apart by scancode and modifiers.
#include "platform/input/GrownUpChord.h"

#include <SDL.h>

// Classifies one key press without keeping any state; the event filter counts the results.
GrownUpChord GrownUpChordOfPress(int scancode, unsigned modifiers, bool repeat) {
    // Otherwise a held F11 would count again with every repeat.
    if (repeat) {
        return GrownUpChord::kNone;
    }
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (scancode == SDL_SCANCODE_F11 || (enter && (modifiers & KMOD_ALT))) {
        return GrownUpChord::kSwitchScreen;
    }
    // Either Ctrl key matches, even with other modifiers held.
    if (scancode == SDL_SCANCODE_M && (modifiers & KMOD_CTRL)) {
        return GrownUpChord::kMute;
    }
    return GrownUpChord::kNone;
}
