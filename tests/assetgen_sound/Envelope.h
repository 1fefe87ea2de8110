// The loudness contour of a mono sound in 1 ms steps, and what the call tests read from it: the
// parts a call falls into and the rate of the bursts inside a part.
#pragma once

#include <cstddef>
#include <vector>

// A stretch of a sound, in samples: [first, first + count).
struct Stretch {
    size_t first;
    size_t count;
};

// Root-mean-square level of each 1 ms step of a mono signal at 44 100 Hz.
std::vector<double> Envelope(const std::vector<float>& mono);

// The stretches sounding within 30 dB of the loudest step, split where at least gapSeconds are
// quieter than that.
std::vector<Stretch> SoundingParts(const std::vector<float>& mono, double gapSeconds);

// The strongest repetition rate in Hz of the envelope over a stretch, searched between minHz and
// maxHz; 0 unless its normalised autocorrelation reaches 0.5.
double BurstRateHz(const std::vector<float>& mono, Stretch part, double minHz, double maxHz);
