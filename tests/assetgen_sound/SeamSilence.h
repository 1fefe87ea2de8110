// The longest run of digital silence (both channels exactly zero) in a stretch of 16-bit stereo
// sound, for the checks of the music's loop seams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Longest run of silent frames among frames [first, last) of interleaved stereo samples.
size_t LongestSilence(const std::vector<int16_t>& stereo, size_t firstFrame, size_t lastFrame);
