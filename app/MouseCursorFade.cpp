// The drawn cursor's fade: out after a long stillness of the pointer, back quickly on a move.
#include "app/MouseCursorState.h"

#include <cstdint>

Surface* surf_mouse = nullptr;
int32_t mouseLastX = 0;
int32_t mouseLastY = 0;
int32_t mouseStillFrames = 0;
float mouseAlpha = 1.0f;

void MouseCursor_Follow(int16_t x, int16_t y) {
    if (x == mouseLastX && y == mouseLastY) {
        // The count stops at its largest value instead of overflowing after a year of stillness.
        if (mouseStillFrames < INT32_MAX) {
            mouseStillFrames++;
        }
        if (mouseStillFrames > kFadeOutAfterStillFrames) {
            mouseAlpha = static_cast<float>(mouseAlpha - 0.01);
            if (mouseAlpha <= 0) {
                mouseAlpha = 0;
            }
        }
    } else {
        mouseStillFrames = 0;
    }
    if (mouseStillFrames <= kFadeInWithinStillFrames) {
        mouseAlpha = static_cast<float>(mouseAlpha + 0.1);
        if (mouseAlpha > 1) {
            mouseAlpha = 1;
        }
    }
    mouseLastX = x;
    mouseLastY = y;
}
