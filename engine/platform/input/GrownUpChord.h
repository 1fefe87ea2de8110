// Which key press of the real keyboard is one of the keys for grown-ups.
#pragma once

// The keys for grown-ups a press can be.
enum class GrownUpChord { kNone, kSwitchScreen, kMute };

// F11 or Alt+Enter switches the screen, Ctrl+M mutes; a key repeat is none of them.
GrownUpChord GrownUpChordOfPress(int scancode, unsigned modifiers, bool repeat);
