// The menu's per-frame arithmetic, kept apart from the drawing so it can be checked alone.
#include "app/MenuMotion.h"

#include <cmath>

bool Menu_IsStrictlyInside(const MenuRect& rect, int16_t x, int16_t y) {
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

double Menu_AdvancePhase(double phase) {
    phase += 0.1;
    if (phase > 6.28) {
        phase = 0;
    }
    return phase;
}

float Menu_AdvanceStarAngle(float angle) {
    angle -= 0.5f;
    if (angle < 0) {
        angle = 360;
    }
    return angle;
}

float Menu_PulseScale(double phase) { return static_cast<float>(1 + 0.07 * std::sin(phase)); }

float Menu_EaseBack(float scale) {
    // Within 0.005 above 1 the two steps cancel out and the scale stays where it is.
    if (scale > 1) {
        scale = static_cast<float>(scale - 0.005);
    }
    if (scale < 1) {
        scale = static_cast<float>(scale + 0.005);
    }
    return scale;
}

float Menu_ShakeAngle(int16_t framesLeft) {
    if (framesLeft <= 0) {
        return 0;
    }
    return static_cast<float>(12.0 * std::sin(framesLeft * 0.8) * framesLeft / kMenuShakeFrames);
}
