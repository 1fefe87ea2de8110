// The end of every turn of the main loop, in one place: the frame presented and captured, the
// loop paced, the sound mixed, the gamepad's cursor moved, the turn counted and the next turn's
// input record filled.
#pragma once

// Ends the turn (the cursor is already drawn on the frame); waits while a window is in the
// background when waitWhileInactive is set.
void EndTurn(bool waitWhileInactive);

struct PacingServices;
// Makes the frame pacing run on these services, or on the real clock, sleep and event pump again
// when null (tests only).
void SetPacingServicesForTesting(const PacingServices* services);
