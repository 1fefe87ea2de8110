// Small signal-processing pieces shared by the synthesized sounds.
#include "Dsp.h"

#include <algorithm>
#include <cmath>

// Converts pitches to frequencies, makes repeatable noise and shapes sound one sample at a time or
// over whole buffers. In the filters, Set only computes coefficients and Process updates the
// memory, so a filter can be retuned mid-sound, but each signal needs its own object and its
// samples in order. The buffer functions work in place and keep the length.
double KeyToHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

double SemitoneRatio(double semitones) { return std::pow(2.0, semitones / 12.0); }

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Shifts and XORs turn zero into zero, so a zero state would give 0 on every draw.
    if (state_ == 0) {
        state_ = 1;
    }
}

double Rng::Uniform() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fit a double exactly; scaled by 2^-53 they stay below 1.
    return static_cast<double>(v >> 11) * (1.0 / 9007199254740992.0);
}

void Resonator::Set(double freq, double bandwidth) {
    const double t = 1.0 / kSampleRate;
    c_ = -std::exp(-2.0 * kPi * bandwidth * t);
    b_ = 2.0 * std::exp(-kPi * bandwidth * t) * std::cos(2.0 * kPi * freq * t);
    // A constant input then settles at its own value, since a / (1 - b - c) is 1.
    a_ = 1.0 - b_ - c_;
}

double Resonator::Process(double x) {
    const double y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void AntiResonator::Set(double freq, double bandwidth) {
    const double t = 1.0 / kSampleRate;
    const double c = -std::exp(-2.0 * kPi * bandwidth * t);
    const double b = 2.0 * std::exp(-kPi * bandwidth * t) * std::cos(2.0 * kPi * freq * t);
    const double a = 1.0 - b - c;
    // Solves the resonator's equation for its input, so equal settings cancel a Resonator. Any
    // positive bandwidth keeps a above zero.
    a_ = 1.0 / a;
    b_ = -b / a;
    c_ = -c / a;
}

double AntiResonator::Process(double x) {
    const double y = a_ * x + b_ * x1_ + c_ * x2_;
    x2_ = x1_;
    x1_ = x;
    return y;
}

void OnePole::Set(double cutoff) { k_ = 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate); }

double OnePole::Process(double x) {
    y_ += k_ * (x - y_);
    return y_;
}

Curve::Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

double Curve::At(double t) const {
    if (points_.empty()) {
        return 0.0;
    }
    if (t <= points_.front().first) {
        return points_.front().second;
    }
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        // Times must ascend. The strict test makes two points at one time a jump to the later
        // value and keeps t1 - t0 from being zero here.
        if (t < t1) {
            const auto& [t0, v0] = points_[i - 1];
            const double u = (t - t0) / (t1 - t0);
            return v0 + (v1 - v0) * u;
        }
    }
    return points_.back().second;
}

void LowPass(std::vector<float>& mono, double cutoff) {
    // The four second-order sections of the Butterworth polynomial, by their quality factors.
    const double qualities[] = {0.50979558, 0.60134489, 0.89997622, 2.56291545};
    // The tangent puts the digital corner exactly at cutoff, which must stay below half the sample
    // rate.
    const double k = std::tan(kPi * cutoff / kSampleRate);
    for (double q : qualities) {
        const double norm = 1.0 / (1.0 + k / q + k * k);
        const double b0 = k * k * norm, b1 = 2.0 * b0, b2 = b0;
        const double a1 = 2.0 * (k * k - 1.0) * norm, a2 = (1.0 - k / q + k * k) * norm;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& s : mono) {
            const double x = s;
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            s = static_cast<float>(y);
        }
    }
}

void FadeEdges(std::vector<float>& mono, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = mono.size();
    const size_t in = std::min(n, static_cast<size_t>(fadeInSeconds * kSampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fadeOutSeconds * kSampleRate));
    for (size_t i = 0; i < in; ++i) {
        mono[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
    }
    for (size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the last sample becomes 0. Where both fades overlap, their
        // gains multiply.
        mono[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
    }
}

void FadeToSilence(std::vector<float>& mono, double fadeSeconds, double silentSeconds) {
    const size_t n = mono.size();
    const size_t silent = std::min(n, static_cast<size_t>(silentSeconds * kSampleRate));
    // Silence takes its share first: 0.025 s clears the last 1102 samples and 0.018 s fades the
    // 793 before them, while a buffer of 1102 or fewer goes wholly silent.
    const size_t fade = std::min(n - silent, static_cast<size_t>(fadeSeconds * kSampleRate));
    std::fill(mono.end() - static_cast<long>(silent), mono.end(), 0.0f);
    for (size_t i = 0; i < fade; ++i) {
        mono[n - silent - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    }
}
