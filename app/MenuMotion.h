// The menu's per-frame arithmetic: the hit test, the pulse of the hovered picture, its easing
// back, the turning star field and the shake of a picture whose game cannot start.
#pragma once
#include "app/MenuState.h"

// True when (x, y) lies strictly inside the rectangle, on all four sides.
bool Menu_IsStrictlyInside(const MenuRect& rect, int16_t x, int16_t y);

// The pulse phase one frame later: 0.1 radian on, back to 0 once past 6.28.
double Menu_AdvancePhase(double phase);

// The star field's angle one frame later: half a degree back, to 360 once below 0.
float Menu_AdvanceStarAngle(float angle);

// The scale of a hovered picture at this phase of its pulse.
float Menu_PulseScale(double phase);

// The scale of a picture the pointer is not on, one frame later: eased back towards 1.
float Menu_EaseBack(float scale);

// The rotation in degrees of a shaking picture with this many frames of shake left.
float Menu_ShakeAngle(int16_t framesLeft);
