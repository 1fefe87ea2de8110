// Source-filter voice synthesis: additive band-limited glottal source, cascade formants.
#include "Voice.h"

#include <algorithm>
#include <cmath>

namespace {

// Harmonics above this are not generated, which keeps the source well under half the sample rate
// and so free of aliasing.
constexpr double kTopHarmonicHz = 9000.0;

// One step of a smoothed random walk used for jitter.
struct Wander {
    Rng rng;
    OnePole smooth;
    explicit Wander(uint64_t seed) : rng(seed) { smooth.Set(6.0); }
    // Such slow smoothing leaves little of the noise, hence the gain of 4; jitterSemitones then
    // scales the result.
    double Next() { return smooth.Process(rng.Bipolar()) * 4.0; }
};

} // namespace

std::vector<float> RenderVoice(const VoiceShape& v) {
    const size_t n = static_cast<size_t>(v.seconds * kSampleRate);
    std::vector<float> out(n, 0.0f);
    // Jitter has its own generator, so the draws for breath and hiss cannot alter the pitch. Seed
    // 1 gives 10 here and 18 for the wander.
    Rng noise(v.seed * 7 + 3);
    Wander wander(v.seed * 13 + 5);
    Resonator r1, r2, r3, r4, r5, nasalPole;
    AntiResonator nasalZero;
    OnePole hissLow, hissHigh;
    hissLow.Set(5000.0);
    hissHigh.Set(900.0);
    r4.Set(3500.0, 350.0);
    r5.Set(4500.0, 450.0);
    nasalPole.Set(260.0, 100.0);
    nasalZero.Set(900.0, 200.0);
    // Entry k belongs to harmonic k and entry 0 is unused. The 450 usable entries reach the top
    // frequency for pitches down to 20 Hz.
    std::vector<double> weight(1 + static_cast<size_t>(kTopHarmonicHz / 20.0));
    for (size_t k = 1; k < weight.size(); ++k) {
        weight[k] = 1.0 / std::pow(static_cast<double>(k), v.tilt);
    }
    double phase = 0.0;
    double pulsePhase = 0.0;
    double previous = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double semis = v.vibratoSemitones * std::sin(2.0 * kPi * v.vibratoHz * t);
        semis += v.jitterSemitones * wander.Next();
        const double f0 = v.pitch.At(t) * SemitoneRatio(semis);
        phase += f0 / kSampleRate;
        // Keeping phase in 0..1 leaves the whole-numbered harmonics unchanged and lets the
        // open-glottis test below compare it with 0.5.
        phase -= std::floor(phase);

        double source = 0.0;
        // A pitch of 450 Hz gets 20 harmonics. The clamp keeps at least the fundamental for very
        // high pitches and stays inside the weight table for very low ones; f0 must be above zero.
        const size_t harmonics =
            std::clamp(static_cast<size_t>(kTopHarmonicHz / f0), size_t{1}, weight.size() - 1);
        for (size_t k = 1; k <= harmonics; ++k) {
            source += std::sin(2.0 * kPi * static_cast<double>(k) * phase) * weight[k];
        }
        // Breath noise is louder while the glottis is open (first half of each period).
        const double open = phase < 0.5 ? 1.0 : 0.35;
        const double level = v.level.At(t);
        double amp = level;
        if (v.tremoloDepth > 0.0) {
            amp *= 1.0 - v.tremoloDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * v.tremoloHz * t));
        }
        if (v.pulseDepth > 0.0) {
            pulsePhase += v.pulseHz / kSampleRate;
            pulsePhase -= std::floor(pulsePhase);
            // The attack takes 1/25 of a pulse period, whatever the pulse rate.
            const double attack = std::min(1.0, pulsePhase * 25.0);
            const double pulse = attack * std::exp(-pulsePhase * v.pulseDecay);
            // The gain never falls below 1 - pulseDepth: with depth 0.8 and decay 4 it swings
            // between 0.2 and about 0.88.
            amp *= 1.0 - v.pulseDepth + v.pulseDepth * pulse;
        }
        const double excitation = amp * (0.25 * source + v.breath.At(t) * open * noise.Bipolar());

        const double bw = v.bandwidth.At(t);
        r1.Set(v.f1.At(t), 80.0 * bw);
        r2.Set(v.f2.At(t), 110.0 * bw);
        r3.Set(v.f3.At(t), 160.0 * bw);
        const double oral = r5.Process(r4.Process(r3.Process(r2.Process(r1.Process(excitation)))));
        const double nasalMix = v.nasal.At(t);
        // The nasal filters run on every sample, even at a blend of 0, so their state is current
        // when the blend rises.
        const double nasal = nasalZero.Process(nasalPole.Process(excitation));
        // A full nasal blend still keeps 40 % of the oral path; a blend of 0.5 gives 0.7 oral and
        // 0.3 nasal.
        const double voiced = (1.0 - nasalMix) * oral + nasalMix * (0.6 * nasal + 0.4 * oral);
        // The scaled difference between samples has a gain of about 1 at 1 kHz and grows with
        // frequency. It needs the previous voiced value, not the previous y, or the lift would
        // feed back into itself.
        double y = voiced + v.presence * (voiced - previous) * kSampleRate / (2.0 * kPi * 1000.0);
        previous = voiced;

        const double h = v.hiss.At(t);
        if (h > 0.0) {
            const double white = hissLow.Process(noise.Bipolar());
            // Subtracting the low-passed copy leaves the band from roughly 900 to 5000 Hz. It is
            // added after the formants, so level and tremolo do not affect it.
            y += h * (white - hissHigh.Process(white));
        }
        out[i] = static_cast<float>(y);
    }
    return out;
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, double atSeconds,
             double gain) {
    // The offset must not be negative, and src must not be dst itself: the loop reads src.size()
    // after the resize. dst only grows, and any gap before the new sound is filled with silence.
    const size_t at = static_cast<size_t>(atSeconds * kSampleRate);
    if (dst.size() < at + src.size()) {
        dst.resize(at + src.size(), 0.0f);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[at + i] += static_cast<float>(src[i] * gain);
    }
}
