// Envelopes from 1 ms root-mean-square steps; parts by gaps under a threshold; burst rates by the
// autocorrelation of the envelope with its mean removed.
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kStep = 44; // samples in 1 ms

} // namespace

std::vector<double> Envelope(const std::vector<float>& mono) {
    std::vector<double> env;
    for (size_t start = 0; start + kStep <= mono.size(); start += kStep) {
        double e = 0.0;
        for (size_t i = start; i < start + kStep; ++i) {
            e += static_cast<double>(mono[i]) * mono[i];
        }
        env.push_back(std::sqrt(e / kStep));
    }
    return env;
}

std::vector<Stretch> SoundingParts(const std::vector<float>& mono, double gapSeconds) {
    const std::vector<double> env = Envelope(mono);
    const double loudest = env.empty() ? 0.0 : *std::max_element(env.begin(), env.end());
    const double threshold = loudest * std::pow(10.0, -30.0 / 20.0);
    const size_t gapSteps = static_cast<size_t>(gapSeconds * 1000.0);
    std::vector<Stretch> parts;
    size_t quiet = gapSteps;
    for (size_t s = 0; s < env.size(); ++s) {
        if (env[s] < threshold) {
            ++quiet;
            continue;
        }
        if (quiet >= gapSteps || parts.empty()) {
            parts.push_back({s * kStep, 0});
        }
        parts.back().count = (s + 1) * kStep - parts.back().first;
        quiet = 0;
    }
    return parts;
}

double BurstRateHz(const std::vector<float>& mono, Stretch part, double minHz, double maxHz) {
    const std::vector<float> piece(mono.begin() + static_cast<long>(part.first),
                                   mono.begin() + static_cast<long>(part.first + part.count));
    std::vector<double> env = Envelope(piece);
    double mean = 0.0;
    for (double e : env) {
        mean += e;
    }
    mean /= static_cast<double>(std::max<size_t>(env.size(), 1));
    for (double& e : env) {
        e -= mean;
    }
    double zero = 0.0;
    for (double e : env) {
        zero += e * e;
    }
    const size_t minLag = static_cast<size_t>(1000.0 / maxHz);
    const size_t maxLag = static_cast<size_t>(1000.0 / minHz) + 1;
    double best = 0.0;
    size_t bestLag = 0;
    for (size_t lag = minLag; lag <= maxLag && lag < env.size(); ++lag) {
        double sum = 0.0;
        for (size_t i = 0; i + lag < env.size(); ++i) {
            sum += env[i] * env[i + lag];
        }
        // Normalised by the overlap, so that a long lag is not penalised for its shorter sum.
        const double r = zero > 0.0 ? sum / zero * static_cast<double>(env.size()) /
                                          static_cast<double>(env.size() - lag)
                                    : 0.0;
        if (r > best) {
            best = r;
            bestLag = lag;
        }
    }
    return best >= 0.5 && bestLag > 0 ? 1000.0 / static_cast<double>(bestLag) : 0.0;
}
