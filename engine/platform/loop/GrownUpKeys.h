// The keys for grown-ups, read by the event pump and by no game: F11 or Alt+Enter switches
// between full screen and a window, Ctrl+M mutes or brings back all sound.
#pragma once

// Acts on a press of one of the keys since the last call; called by the event pump.
void HandleGrownUpKeys();

// Forgets the keys' previous state and the presses not yet acted on (tests only).
void ResetGrownUpKeysForTesting();
