// Short-time spectra by an iterative radix-2 FFT, summed into the energy of a band of
// frequencies.
#include "Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace {

// Band energy is a ratio of two sums over the same windowed frames, so the scale of window and
// transform cancels out. EnergyBetweenDb cuts the frames, has Fft transform each in place and adds
// up bin powers; EnergyAboveDb reuses it with an upper edge beyond every counted bin. Fft needs a
// power-of-two length, so the frame size must stay one.
constexpr size_t kSize = 2048;
constexpr double kPi = 3.14159265358979323846;

void Fft(std::vector<std::complex<double>>& x) {
    const size_t n = x.size();
    // Bit-reversal order: j counts with its carry running down from the top bit, for n = 8 through
    // 4, 2, 6, 1, 5, 3, 7; the test i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

} // namespace

double EnergyBetweenDb(const std::vector<float>& mono, double rate, double lowHz, double highHz) {
    std::vector<float> padded = mono;
    padded.resize(std::max(padded.size(), kSize), 0.0f);
    double total = 0.0, inside = 0.0;
    std::vector<std::complex<double>> x(kSize);
    for (size_t start = 0; start + kSize <= padded.size(); start += kSize / 2) {
        for (size_t i = 0; i < kSize; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2.0 * kPi * i / kSize);
            x[i] = padded[start + i] * window;
        }
        Fft(x);
        // The spectrum of real input mirrors itself, so the lower half suffices; bin 0, the
        // constant offset, stays out of both sums.
        for (size_t k = 1; k < kSize / 2; ++k) {
            const double e = std::norm(x[k]);
            total += e;
            // At 44100 Hz the bins lie about 21.5 Hz apart, so 400 to 700 Hz takes bins 19 to 32.
            const double hz = static_cast<double>(k) * rate / kSize;
            if (hz > lowHz && hz <= highHz) {
                inside += e;
            }
        }
    }
    // Silence gives 0 dB, the same as all energy inside the band; sound with none inside gives
    // -300 dB.
    return total > 0.0 ? 10.0 * std::log10(std::max(inside / total, 1e-30)) : 0.0;
}

double EnergyAboveDb(const std::vector<float>& mono, double rate, double hz) {
    return EnergyBetweenDb(mono, rate, hz, rate);
}
