// The keys for grown-ups, read by the event pump and by no game: F11 or Alt+Enter switches
// between full screen and a window, Ctrl+M mutes or brings back all sound.
#pragma once

// Acts on a press of one of the keys since the last call; called by the event pump.
void HandleGrownUpKeys();

// Counts a press of the real keyboard (an SDL scancode and its modifiers) as the event pump
// sees it, so that a press quicker than a frame still acts.
void GrownUpKeys_SeeKeyPress(int scancode, unsigned modifiers, bool repeat);

// Forgets the keys' previous state and the presses not yet acted on (tests only).
void ResetGrownUpKeysForTesting();
