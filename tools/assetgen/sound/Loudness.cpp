// K-weighted, gated integrated loudness: the two K-weighting filters at 44 100 Hz from their
// analogue prototypes, mean squares per 100 ms step, 400 ms blocks and the two gates.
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

} // namespace

double IntegratedLoudness(const Pcm& pcm) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t frames = std::max(pcm.Frames(), kStepFrames * kStepsPerBlock);
    const size_t steps = frames / kStepFrames;
    // Sum over channels of the K-weighted energy in each 100 ms step; a mono channel counts twice.
    std::vector<double> stepEnergy(steps, 0.0);
    for (size_t c = 0; c < ch; ++c) {
        Biquad shelf = HeadShelf(), cut = LowCut();
        for (size_t i = 0; i < steps * kStepFrames; ++i) {
            const double x = i < pcm.Frames() ? pcm.samples[i * ch + c] : 0.0;
            const double y = cut.Process(shelf.Process(x));
            stepEnergy[i / kStepFrames] += (ch == 1 ? 2.0 : 1.0) * y * y;
        }
    }
    std::vector<double> blocks;
    for (size_t s = 0; s + kStepsPerBlock <= steps; ++s) {
        double e = 0.0;
        for (size_t k = 0; k < kStepsPerBlock; ++k) {
            e += stepEnergy[s + k];
        }
        blocks.push_back(e / static_cast<double>(kStepFrames * kStepsPerBlock));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        size_t n = 0;
        for (double z : blocks) {
            if (z > 0.0 && ToLufs(z) > gate) {
                sum += z;
                ++n;
            }
        }
        return n == 0 ? 0.0 : sum / static_cast<double>(n);
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    const double gated = gatedMean(std::max(kAbsoluteGate, ToLufs(ungated) + kRelativeGate));
    return ToLufs(gated);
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
