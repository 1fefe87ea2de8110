// The animals' calls by source-filter synthesis: each has its animal's vowel, rhythm and pitch
// contour around one steady sung note.
#include "AnimalCalls.h"

#include <cstddef>

#include "Voice.h"

namespace {

constexpr double kFrogRelease = 0.035; // seconds: each croak dies away instead of stopping
// Every call fades out over 18 ms into 25 ms of digital silence, a little more than the
// encoder's longest half block, so that its noise does not reach the end.
constexpr double kEndFade = 0.018;
constexpr double kSilentEnd = 0.025;

// "Woof woof": a noise burst into a falling, rough /u/-/a/, twice.
std::vector<float> Dog(double f) {
    std::vector<float> out;
    for (int w = 0; w < 2; ++w) {
        VoiceShape v;
        v.seconds = 0.26;
        // Starts four semitones high, holds the note from 0.04 to 0.16 s and ends at 0.8 of it:
        // 200 Hz drops to 160.
        v.pitch = Curve{{0.0, f * SemitoneRatio(4)}, {0.04, f}, {0.16, f}, {0.26, f * 0.8}};
        v.level = Curve{{0.0, 0.0}, {0.012, 1.0}, {0.1, 0.85}, {0.2, 0.35}, {0.26, 0.0}};
        v.f1 = Curve{{0.0, 400}, {0.05, 800}, {0.2, 600}, {0.26, 420}};
        v.f2 = Curve{{0.0, 900}, {0.05, 1450}, {0.2, 1150}, {0.26, 850}};
        v.f3 = Curve{{0.0, 2500}, {0.26, 2600}};
        v.bandwidth = Curve{{0.0, 1.6}, {0.26, 2.2}};
        v.breath = Curve{{0.0, 0.35}, {0.15, 0.25}, {0.26, 0.6}};
        // The hiss peaks after 4 ms and is nearly gone by 30 ms, which gives the bark its hard
        // start.
        v.hiss = Curve{{0.0, 0.0}, {0.004, 0.5}, {0.03, 0.05}, {0.2, 0.0}, {0.24, 0.06}};
        v.tilt = 0.8;
        v.presence = 1.0;
        v.jitterSemitones = 0.25;
        v.seed = 11 + static_cast<uint64_t>(w);
        // The second bark starts at 0.34 s, 0.08 s after the first ends, and is a little quieter.
        // The two use different seeds, 11 and 12.
        MixInto(out, RenderVoice(v), 0.34 * w, w == 0 ? 1.0 : 0.85);
    }
    return out;
}

// "Mooo": a long, low /u/ opening to /o/, with a slow rise and fall of pitch.
std::vector<float> Cow(double f) {
    VoiceShape v;
    v.seconds = 1.15;
    v.pitch =
        Curve{{0.0, f * SemitoneRatio(-3)}, {0.25, f}, {0.85, f}, {1.15, f * SemitoneRatio(-4)}};
    v.level = Curve{{0.0, 0.0}, {0.06, 0.3}, {0.3, 1.0}, {0.85, 0.9}, {1.15, 0.0}};
    // The first formant rises while the nasal share below falls, like a mouth opening from a hum.
    v.f1 = Curve{{0.0, 260}, {0.15, 320}, {0.6, 560}, {0.9, 600}, {1.15, 420}};
    v.f2 = Curve{{0.0, 750}, {0.15, 760}, {0.6, 980}, {1.15, 820}};
    v.f3 = Curve{{0.0, 2200}, {0.6, 2400}};
    v.nasal = Curve{{0.0, 0.9}, {0.15, 0.5}, {0.5, 0.2}};
    v.breath = Curve{{0.0, 0.05}, {0.9, 0.08}, {1.15, 0.2}};
    v.tilt = 1.05;
    v.presence = 0.6;
    v.vibratoHz = 4.5;
    v.vibratoSemitones = 0.08;
    v.jitterSemitones = 0.05;
    v.seed = 21;
    return RenderVoice(v);
}

// "Baa": a bright, breathy /a/ bleating with a fast wobble.
std::vector<float> Sheep(double f) {
    VoiceShape v;
    v.seconds = 0.85;
    v.pitch =
        Curve{{0.0, f * SemitoneRatio(1)}, {0.08, f}, {0.65, f}, {0.85, f * SemitoneRatio(-2)}};
    v.level = Curve{{0.0, 0.0}, {0.015, 1.0}, {0.55, 0.9}, {0.85, 0.0}};
    v.f1 = Curve{{0.0, 300}, {0.05, 780}, {0.6, 760}, {0.85, 600}};
    v.f2 = Curve{{0.0, 1000}, {0.05, 1600}, {0.85, 1500}};
    v.f3 = Curve{{0.0, 2600}, {0.85, 2800}};
    v.nasal = Curve{{0.0, 0.35}};
    v.breath = Curve{{0.0, 0.18}};
    v.tilt = 1.0;
    v.presence = 0.7;
    // Vibrato and tremolo share one rate, so pitch and loudness wobble together, about six times
    // in 0.85 s.
    v.vibratoHz = 7.0;
    v.vibratoSemitones = 0.3;
    v.tremoloHz = 7.0;
    v.tremoloDepth = 0.7;
    v.jitterSemitones = 0.04;
    v.seed = 31;
    return RenderVoice(v);
}

// "Rib-bit": short raspy bursts 25 times a second, each ringing a resonance near 2 kHz over the
// sung note, in two parts; the second is a little longer, lower and darker.
std::vector<float> Frog(double f) {
    struct FrogPart {
        double at, seconds, semitones, resonance;
    };
    const FrogPart parts[] = {{0.0, 0.17, 0.3, 2200.0}, {0.25, 0.3, -0.3, 1800.0}};
    std::vector<float> out;
    for (size_t p = 0; p < 2; ++p) {
        const FrogPart& part = parts[p];
        const double len = part.seconds;
        const double sung = f * SemitoneRatio(part.semitones);
        VoiceShape v;
        v.seconds = len;
        v.pitch = Curve{{0.0, sung * SemitoneRatio(-1)},
                        {0.02, sung},
                        {len - 0.03, sung},
                        {len, sung * SemitoneRatio(-1.5)}};
        // The level is gone before the part's last burst would start: the part ends on the
        // ringing of its last full burst.
        const double end = len - kFrogRelease;
        v.level = Curve{{0.0, 0.0}, {0.01, 1.0}, {end - kFrogRelease, 0.9}, {end, 0.0}};
        v.f1 = Curve{{0.0, sung}, {len, sung * 1.04}};
        v.f2 = Curve{{0.0, part.resonance}, {len, part.resonance * 1.08}};
        v.f3 = Curve{{0.0, part.resonance * 1.4}};
        v.bandwidth = Curve{{0.0, 1.2}};
        v.breath = Curve{{0.0, 0.3}};
        v.tilt = 0.6;
        v.presence = 0.8;
        v.pulseHz = 25.0;
        v.pulseDepth = 0.95;
        v.pulseDecay = 7.0;
        v.jitterSemitones = 0.1;
        v.seed = 41 + static_cast<uint64_t>(p);
        std::vector<float> rendered = RenderVoice(v);
        FadeEdges(rendered, 0.0, kFrogRelease);
        MixInto(out, rendered, part.at, 1.0);
    }
    return out;
}

// "Oink oink": two short nasal grunts gliding up.
std::vector<float> Pig(double f) {
    std::vector<float> out;
    MixInto(out, RenderOink(f, 0.34, 51), 0.0, 1.0);
    // Starts 0.1 s after the first grunt ends.
    MixInto(out, RenderOink(f, 0.34, 52), 0.44, 0.9);
    return out;
}

} // namespace

// The curve times are fractions of len, so the grunt stretches as a whole. With 0.34 s the pitch
// reaches f at 0.102 s and holds it until 0.289 s.
std::vector<float> RenderOink(double f, double len, uint64_t seed) {
    VoiceShape v;
    v.seconds = len;
    v.pitch = Curve{
        {0.0, f * SemitoneRatio(-5)}, {0.3 * len, f}, {0.85 * len, f}, {len, f * SemitoneRatio(1)}};
    v.level = Curve{{0.0, 0.0}, {0.04 * len, 1.0}, {0.8 * len, 0.9}, {len, 0.0}};
    v.f1 = Curve{{0.0, 520}, {0.5 * len, 450}, {len, 320}};
    v.f2 = Curve{{0.0, 950}, {0.6 * len, 1900}, {len, 2100}};
    v.f3 = Curve{{0.0, 2500}, {len, 2700}};
    v.bandwidth = Curve{{0.0, 1.3}};
    v.nasal = Curve{{0.0, 0.55}, {0.7 * len, 0.7}, {len, 0.95}};
    v.breath = Curve{{0.0, 0.12}};
    v.tilt = 1.05;
    v.presence = 0.5;
    // About eleven dips in 0.34 s, fast enough to be heard as roughness.
    v.tremoloHz = 32.0;
    v.tremoloDepth = 0.35;
    v.jitterSemitones = 0.12;
    v.seed = seed;
    return RenderVoice(v);
}

std::vector<float> RenderAnimalCall(int index) {
    const double f = KeyToHz(kAnimalCalls[static_cast<size_t>(index)].key);
    std::vector<float> call;
    switch (index) {
    case 0:
        call = Dog(f);
        break;
    case 1:
        call = Pig(f);
        break;
    case 2:
        call = Frog(f);
        break;
    case 3:
        call = Cow(f);
        break;
    default:
        call = Sheep(f);
        break;
    }
    FadeToSilence(call, kEndFade, kSilentEnd);
    return call;
}
