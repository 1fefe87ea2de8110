// K-weighted, gated integrated loudness: the two K-weighting filters at 44 100 Hz from their
// analogue prototypes, mean squares per 100 ms step, 400 ms blocks and the two gates; the
// loudness range from 3 s blocks; true peaks from four-times oversampling.
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Dsp.h"

namespace {

constexpr size_t kStepFrames = kSampleRate / 10; // blocks start every 100 ms
constexpr size_t kStepsPerBlock = 4;             // and last 400 ms
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr size_t kShortTermSteps = 30; // the range is read from 3 s blocks
constexpr double kRangeRelativeGate = -20.0;
constexpr int kOversampling = 4;  // true peaks are read between the samples too
constexpr int kTruePeakTaps = 16; // on each side of the point interpolated

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The high shelf of about +4 dB above 1.5 kHz that models the head.
Biquad HeadShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / kSampleRate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / q + k * k) / a0};
}

// The high-pass near 38 Hz (the revised low-frequency B-curve).
Biquad LowCut() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / kSampleRate);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double ToLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

// Sum over channels of the K-weighted energy in each 100 ms step; a mono channel counts twice.
// A sound shorter than minSteps is padded with silence to that many.
std::vector<double> StepEnergies(const Pcm& pcm, size_t minSteps) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t frames = std::max(pcm.Frames(), kStepFrames * minSteps);
    const size_t steps = frames / kStepFrames;
    std::vector<double> stepEnergy(steps, 0.0);
    for (size_t c = 0; c < ch; ++c) {
        Biquad shelf = HeadShelf(), cut = LowCut();
        for (size_t i = 0; i < steps * kStepFrames; ++i) {
            const double x = i < pcm.Frames() ? pcm.samples[i * ch + c] : 0.0;
            const double y = cut.Process(shelf.Process(x));
            stepEnergy[i / kStepFrames] += (ch == 1 ? 2.0 : 1.0) * y * y;
        }
    }
    return stepEnergy;
}

// Mean squares of the blocks of `stepsPerBlock` steps, one block starting at every step.
std::vector<double> BlockMeans(const std::vector<double>& stepEnergy, size_t stepsPerBlock) {
    std::vector<double> blocks;
    for (size_t s = 0; s + stepsPerBlock <= stepEnergy.size(); ++s) {
        double e = 0.0;
        for (size_t k = 0; k < stepsPerBlock; ++k) {
            e += stepEnergy[s + k];
        }
        blocks.push_back(e / static_cast<double>(kStepFrames * stepsPerBlock));
    }
    return blocks;
}

// The blocks louder than the absolute gate.
std::vector<double> AboveAbsoluteGate(const std::vector<double>& blocks) {
    std::vector<double> kept;
    for (double z : blocks) {
        if (z > 0.0 && ToLufs(z) > kAbsoluteGate) {
            kept.push_back(z);
        }
    }
    return kept;
}

double MeanOf(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// Windowed-sinc taps that interpolate a signal at a fraction of the way to its next sample.
std::vector<double> InterpolationTaps(double fraction) {
    std::vector<double> taps;
    for (int j = -kTruePeakTaps + 1; j <= kTruePeakTaps; ++j) {
        const double x = static_cast<double>(j) - fraction;
        const double sinc = std::sin(kPi * x) / (kPi * x);
        const double window = 0.5 + 0.5 * std::cos(kPi * x / kTruePeakTaps);
        taps.push_back(sinc * window);
    }
    return taps;
}

} // namespace

double IntegratedLoudness(const Pcm& pcm) {
    const std::vector<double> blocks =
        AboveAbsoluteGate(BlockMeans(StepEnergies(pcm, kStepsPerBlock), kStepsPerBlock));
    if (blocks.empty()) {
        return -std::numeric_limits<double>::infinity();
    }
    const double gate = ToLufs(MeanOf(blocks)) + kRelativeGate;
    std::vector<double> gated;
    for (double z : blocks) {
        if (ToLufs(z) > gate) {
            gated.push_back(z);
        }
    }
    return ToLufs(MeanOf(gated));
}

double LoudnessRange(const Pcm& pcm) {
    const std::vector<double> blocks =
        AboveAbsoluteGate(BlockMeans(StepEnergies(pcm, kShortTermSteps), kShortTermSteps));
    if (blocks.empty()) {
        return 0.0;
    }
    const double gate = ToLufs(MeanOf(blocks)) + kRangeRelativeGate;
    std::vector<double> levels;
    for (double z : blocks) {
        if (ToLufs(z) > gate) {
            levels.push_back(ToLufs(z));
        }
    }
    std::sort(levels.begin(), levels.end());
    const auto at = [&](double share) {
        return levels[static_cast<size_t>(
            std::lround(share * static_cast<double>(levels.size() - 1)))];
    };
    return at(0.95) - at(0.10);
}

std::vector<double> TruePeaks(const Pcm& pcm) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t frames = pcm.Frames();
    std::vector<std::vector<double>> phases;
    for (int k = 1; k < kOversampling; ++k) {
        phases.push_back(InterpolationTaps(static_cast<double>(k) / kOversampling));
    }
    std::vector<double> peaks(frames, 0.0);
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < ch; ++c) {
            double peak = std::fabs(pcm.samples[i * ch + c]);
            for (const std::vector<double>& taps : phases) {
                double y = 0.0;
                for (size_t t = 0; t < taps.size(); ++t) {
                    const long j = static_cast<long>(i) + static_cast<long>(t) - kTruePeakTaps + 1;
                    if (j >= 0 && j < static_cast<long>(frames)) {
                        y += taps[t] * pcm.samples[static_cast<size_t>(j) * ch + c];
                    }
                }
                peak = std::max(peak, std::fabs(y));
            }
            peaks[i] = std::max(peaks[i], peak);
        }
    }
    return peaks;
}

double TruePeakDbfs(const Pcm& pcm) {
    const std::vector<double> peaks = TruePeaks(pcm);
    const double peak = peaks.empty() ? 0.0 : *std::max_element(peaks.begin(), peaks.end());
    return 20.0 * std::log10(std::max(peak, 1e-12));
}

void NormalizeLoudness(Pcm& pcm, double lufs) {
    const double now = IntegratedLoudness(pcm);
    if (!std::isfinite(now)) {
        return;
    }
    const double gain = std::pow(10.0, (lufs - now) / 20.0);
    for (float& s : pcm.samples) {
        s = static_cast<float>(s * gain);
    }
}
