// Look-ahead limiting: the gain each frame needs, its minimum over the coming window, smoothed by
// a moving average of the same length (which never rises above what a frame needs), then
// released with a slow one-pole rise.
#include "Limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "Dsp.h"
#include "Loudness.h"

namespace {

constexpr double kAttackSeconds = 0.006;
constexpr double kReleaseSeconds = 0.08;

// Minimum of need[i .. i + window] for every i, by a monotonic queue.
std::vector<double> MinimumAhead(const std::vector<double>& need, size_t window) {
    std::vector<double> out(need.size());
    std::deque<size_t> queue;
    size_t next = 0;
    for (size_t i = 0; i < need.size(); ++i) {
        for (; next < need.size() && next <= i + window; ++next) {
            while (!queue.empty() && need[queue.back()] >= need[next]) {
                queue.pop_back();
            }
            queue.push_back(next);
        }
        while (queue.front() < i) {
            queue.pop_front();
        }
        out[i] = need[queue.front()];
    }
    return out;
}

} // namespace

void LimitTruePeakGently(Pcm& pcm, double ceilingDbtp) {
    const double ceiling = std::pow(10.0, ceilingDbtp / 20.0);
    const std::vector<double> peaks = TruePeaks(pcm);
    std::vector<double> need(peaks.size());
    for (size_t i = 0; i < peaks.size(); ++i) {
        need[i] = peaks[i] > ceiling ? ceiling / peaks[i] : 1.0;
    }
    const size_t window = static_cast<size_t>(kAttackSeconds * kSampleRate);
    const std::vector<double> ahead = MinimumAhead(need, window);
    const double rise = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    const size_t ch = static_cast<size_t>(pcm.channels);
    double deficit = 0.0; // sum of 1 - ahead over the last window + 1 frames
    double gain = 1.0;
    for (size_t i = 0; i < ahead.size(); ++i) {
        deficit += 1.0 - ahead[i];
        if (i > window) {
            deficit -= 1.0 - ahead[i - window - 1];
        }
        const double smooth = 1.0 - deficit / static_cast<double>(window + 1);
        gain = std::min(smooth, gain + (1.0 - gain) * rise);
        for (size_t c = 0; c < ch; ++c) {
            pcm.samples[i * ch + c] = static_cast<float>(pcm.samples[i * ch + c] * gain);
        }
    }
}
