// Small signal-processing pieces shared by the synthesized sounds: random numbers, filters and
// breakpoint curves.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Frequency in Hz of a MIDI key number (69 is A4, 440 Hz); fractional keys bend between notes.
double KeyToHz(double key);

// Frequency ratio of an interval given in semitones.
double SemitoneRatio(double semitones);

// A deterministic pseudo-random generator (xorshift64*), always seeded explicitly.
class Rng {
  public:
    explicit Rng(uint64_t seed);
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    double Bipolar() { return 2.0 * Uniform() - 1.0; }

  private:
    uint64_t state_;
};

// A two-pole resonator in Klatt's form, unity gain at 0 Hz.
class Resonator {
  public:
    // Sets the centre frequency and the bandwidth, both in Hz; keeps the filter's memory.
    void Set(double freq, double bandwidth);
    double Process(double x);

  private:
    double a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

// A two-zero notch (Klatt's anti-resonator), unity gain at 0 Hz.
class AntiResonator {
  public:
    // Sets the notch frequency and its bandwidth, both in Hz.
    void Set(double freq, double bandwidth);
    double Process(double x);

  private:
    double a_ = 1, b_ = 0, c_ = 0, x1_ = 0, x2_ = 0;
};

// A one-pole low-pass filter.
class OnePole {
  public:
    // Sets the -3 dB corner frequency in Hz.
    void Set(double cutoff);
    double Process(double x);

  private:
    double k_ = 1, y_ = 0;
};

// A piecewise-linear curve through (time in seconds, value) points, flat beyond its ends.
class Curve {
  public:
    Curve() = default;
    Curve(std::initializer_list<std::pair<double, double>> points);
    double At(double t) const;

  private:
    std::vector<std::pair<double, double>> points_;
};

// An eighth-order Butterworth low-pass (flat below the corner, 48 dB per octave above) run over a
// mono buffer.
void LowPass(std::vector<float>& mono, double cutoff);

// Raised-cosine fade of the first and last samples of a mono buffer.
void FadeEdges(std::vector<float>& mono, double fadeInSeconds, double fadeOutSeconds);

// Raised-cosine fade over fadeSeconds into silentSeconds of digital silence at the buffer's end.
void FadeToSilence(std::vector<float>& mono, double fadeSeconds, double silentSeconds);
