// YIN: the cumulative-mean-normalised difference function, first dip under a threshold,
// refined by a parabola; the median over loud frames.
#include "Pitch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kWindow = 2048;
constexpr size_t kHop = 256;
constexpr double kThreshold = 0.15;

// Reads kWindow + maxLag + 1 samples from x, which the caller must guarantee. Returns 0 when no
// lag dips under the threshold.
double FramePitch(const float* x, double rate, size_t minLag, size_t maxLag) {
    // One lag past maxLag is computed so that a dip at maxLag still has a right neighbour for the
    // parabola.
    std::vector<double> d(maxLag + 2, 0.0);
    for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0.0;
        for (size_t i = 0; i < kWindow; ++i) {
            const double diff = x[i] - x[i + lag];
            sum += diff * diff;
        }
        d[lag] = sum;
    }
    double running = 0.0;
    std::vector<double> cmnd(maxLag + 2, 1.0);
    for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
        running += d[lag];
        // Dividing by the mean difference so far makes the threshold independent of loudness; a
        // silent frame stays at 1 and never passes.
        cmnd[lag] = running > 0.0 ? d[lag] * static_cast<double>(lag) / running : 1.0;
    }
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        // The first dip wins, not the deepest, since multiples of the period dip too and would
        // read as lower octaves.
        if (cmnd[lag] < kThreshold) {
            while (lag + 1 <= maxLag && cmnd[lag + 1] < cmnd[lag]) {
                ++lag;
            }
            const double a = cmnd[lag - 1], b = cmnd[lag], c = cmnd[lag + 1];
            const double denom = a - 2.0 * b + c;
            // With a = 0.2, b = 0.05, c = 0.1 the shift is 0.25, towards the lower neighbour; lag
            // 100 at 44100 Hz then gives 439.9 Hz.
            const double shift = denom != 0.0 ? 0.5 * (a - c) / denom : 0.0;
            return rate / (static_cast<double>(lag) + shift);
        }
    }
    return 0.0;
}

} // namespace

double MedianPitch(const std::vector<float>& mono, double rate, double minHz, double maxHz) {
    const size_t minLag = static_cast<size_t>(rate / maxHz);
    const size_t maxLag = static_cast<size_t>(rate / minHz) + 1;
    // Guarantees at least one frame, without which max_element below would have nothing to point
    // at.
    if (mono.size() < kWindow + maxLag + 2) {
        return 0.0;
    }
    std::vector<double> energy;
    for (size_t start = 0; start + kWindow + maxLag + 2 <= mono.size(); start += kHop) {
        double e = 0.0;
        for (size_t i = 0; i < kWindow; ++i) {
            e += static_cast<double>(mono[start + i]) * mono[start + i];
        }
        energy.push_back(e);
    }
    const double loudest = *std::max_element(energy.begin(), energy.end());
    std::vector<double> pitches;
    for (size_t f = 0; f < energy.size(); ++f) {
        if (energy[f] >= 0.1 * loudest) {
            const double p = FramePitch(&mono[f * kHop], rate, minLag, maxLag);
            if (p > 0.0) {
                pitches.push_back(p);
            }
        }
    }
    if (pitches.empty()) {
        return 0.0;
    }
    // For an even count this takes the upper middle value: of four pitches, the third smallest.
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}
