// The effects synthesized directly: clicks, beep, whoosh and whizz.
#include <cmath>

#include "Dsp.h"
#include "Effects.h"

namespace {

// The bell's rise is linear and ends after 2.5 ms; without it the FM tone would be at full
// envelope on its first sample.
constexpr double kBellAttack = 0.0025; // seconds: a bell that starts softly, without a tick
constexpr double kClickAttack = 0.0015;

// A fraction of a sample is dropped. The length chosen here sets the length of the effect, as the
// render loops run to the vector's size.
std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// An FM bell partial set: carrier f, modulator 3.5 f with a decaying index.
void AddBell(std::vector<float>& out, double at, double f, double decay, double gain) {
    // The bell is added to what the buffer already holds, so bells may overlap each other and the
    // sweep. One starting past the end adds nothing, a long tail is cut at the end, and the start
    // time must not be negative.
    const size_t start = static_cast<size_t>(at * kSampleRate);
    for (size_t i = start; i < out.size(); ++i) {
        const double t = static_cast<double>(i - start) / kSampleRate;
        const double env = std::exp(-t / decay) * std::min(1.0, t / kBellAttack);
        // The modulation dies in 0.3 of the bell's own decay, 36 ms for a decay of 120 ms, so a
        // bright strike settles into a nearly pure tone.
        const double index = 1.4 * std::exp(-t / (0.3 * decay));
        const double mod = index * std::sin(2.0 * kPi * 3.5 * f * t);
        out[i] += static_cast<float>(gain * env * std::sin(2.0 * kPi * f * t + mod));
    }
}

} // namespace

bool RenderClickPop(Pcm& out, std::string&) {
    std::vector<float> s = Silence(0.09);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = 340.0 + 900.0 * std::exp(-t / 0.008);
        // The frequency falls from 1240 Hz towards 340 Hz (about 671 Hz after 8 ms), so phase is
        // summed sample by sample; multiplying the current frequency by t would give the wrong
        // pitch.
        phase += 2.0 * kPi * f / kSampleRate;
        const double env = std::min(1.0, t / kClickAttack) * std::exp(-t / 0.018);
        s[i] = static_cast<float>(env * std::sin(phase));
    }
    FadeEdges(s, 0.0, 0.01);
    out = MonoPcm(std::move(s));
    return true;
}

// A wood block: a short noise knock over a hollow tone whose 30 ms body carries it over the music.
bool RenderClickWood(Pcm& out, std::string&) {
    std::vector<float> s = Silence(0.1);
    Rng rng(2);
    OnePole low;
    low.Set(3000.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / kClickAttack);
        // Three layers with shrinking lives: body 30 ms, overtone 7 ms, noise 2 ms. The overtone
        // is about 2.27 times the body's frequency, not a whole multiple, which keeps the sound
        // woody rather than like a note.
        double y = 0.7 * std::exp(-t / 0.03) * std::sin(2.0 * kPi * 1050.0 * t);
        y += 0.35 * std::exp(-t / 0.007) * std::sin(2.0 * kPi * 2380.0 * t);
        y += 0.5 * std::exp(-t / 0.002) * low.Process(rng.Bipolar());
        s[i] = static_cast<float>(attack * y);
    }
    FadeEdges(s, 0.0, 0.01);
    out = MonoPcm(std::move(s));
    return true;
}

bool RenderBeep(Pcm& out, std::string&) {
    // A soft, nearly pure E6 with gentle fades at both ends.
    std::vector<float> s = Silence(0.08);
    const double f = KeyToHz(88);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = static_cast<float>(std::sin(2.0 * kPi * f * t) + 0.06 * std::sin(4.0 * kPi * f * t));
    }
    // The tone has no envelope of its own, so these fades alone keep it from clicking at its start
    // and end.
    FadeEdges(s, 0.008, 0.04);
    out = MonoPcm(std::move(s));
    return true;
}

bool RenderWhoosh(Pcm& out, std::string&) {
    const double len = 0.32;
    std::vector<float> s = Silence(len);
    Rng rng(3);
    Resonator band;
    OnePole low;
    low.Set(4000.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = t / len;
        // The centre rises two octaves, 500 to 2000 Hz, while the band widens from 500 to 1400 Hz;
        // halfway it is 1000 Hz and 950 Hz.
        band.Set(500.0 * std::pow(4.0, u), 500.0 + 900.0 * u);
        // The power 0.7 moves the peak forward to u = 0.37, about 0.12 s. The squared sine is near
        // zero at both ends, so no FadeEdges call is needed.
        const double env = std::pow(std::sin(kPi * std::pow(u, 0.7)), 2.0);
        s[i] = static_cast<float>(env * band.Process(low.Process(rng.Bipolar())));
    }
    out = MonoPcm(std::move(s));
    return true;
}

bool RenderWhizz(Pcm& out, std::string&) {
    std::vector<float> s = Silence(0.95);
    double phase = 0.0;
    const double sweep = 0.28;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The sweep ends here and the rest of the buffer stays silent for the bells. Past this
        // point the release factor below would turn negative and grow again.
        if (t > sweep + 0.05) {
            break;
        }
        const double u = std::min(1.0, t / sweep);
        const double f = 660.0 * std::pow(4.0, u);
        phase += 2.0 * kPi * f / kSampleRate;
        const double env = std::min(1.0, t * 60.0) * (t < sweep ? 1.0 : 1.0 - (t - sweep) / 0.05);
        s[i] = static_cast<float>(0.45 * env * (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
    }
    // Sparkles on the C major pentatonic, an octave and more up, at seeded times.
    const int keys[] = {84, 86, 88, 91, 93, 96};
    Rng rng(4);
    for (int k = 0; k < 9; ++k) {
        // Bells start between 0.2 s, while the sweep still sounds, and 0.7 s, which leaves the
        // last one about two decays to ring.
        const double at = 0.2 + 0.06 * k + 0.02 * rng.Uniform();
        // The index needs Uniform() below 1: 0.99 gives 5, the last key, but 1.0 would read past
        // the array. Each bell draws its time first, then its key, so changing that order changes
        // the tune.
        const int key = keys[static_cast<size_t>(rng.Uniform() * 6.0)];
        AddBell(s, at, KeyToHz(key), 0.12, 0.35);
    }
    FadeEdges(s, 0.0, 0.1);
    out = MonoPcm(std::move(s));
    return true;
}
