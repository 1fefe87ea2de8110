// A gentle true-peak limiter for the sounds levelled louder than their peaks allow: the gain
// eases down a few milliseconds before a peak and back up slowly after it.
#pragma once

#include "Pcm.h"

// Lowers the gain around every true peak above the ceiling in dBTP so that none is left above it.
void LimitTruePeakGently(Pcm& pcm, double ceilingDbtp);
