// The drawn cursor's picture and the fade state it keeps from frame to frame, shared by the
// cursor's files and its tests.
#pragma once
#include <cstdint>

class Surface;

// The image point that sits on the pointer.
constexpr int16_t kMouseHotSpot = 15;
// Still frames after which the cursor starts to fade out.
constexpr int32_t kFadeOutAfterStillFrames = 2500;
// Still frames up to which the cursor fades back in (so only a pointer still for longer stays
// faded).
constexpr int32_t kFadeInWithinStillFrames = 500;

extern Surface* surf_mouse;
// The pointer position seen by the previous frame.
extern int32_t mouseLastX, mouseLastY;
// Frames in a row the pointer has not moved.
extern int32_t mouseStillFrames;
// The cursor's opacity, 0 to 1.
extern float mouseAlpha;

// One frame of the fade: counts still frames, fades out after 2500 of them, comes back on a move.
void MouseCursor_Follow(int16_t x, int16_t y);
