// Fundamental-frequency estimation (YIN) for checking the animals' sung notes.
#pragma once

#include <vector>

// Median fundamental in Hz over the loud frames of a mono signal (frames within 10 dB of the
// loudest), searched between minHz and maxHz; 0 if no frame is clearly periodic.
double MedianPitch(const std::vector<float>& mono, double rate, double minHz, double maxHz);
