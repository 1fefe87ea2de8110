// How a sound's energy spreads over frequency, for checking the effects' high-frequency ceiling.
#pragma once

#include <vector>

// Share of a mono signal's energy above `hz`, in dB (0 dB: all of it), from Hann-windowed
// 2048-sample spectra half overlapping.
double EnergyAboveDb(const std::vector<float>& mono, double rate, double hz);
