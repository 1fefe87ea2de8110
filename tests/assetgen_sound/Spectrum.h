// How a sound's energy spreads over frequency: the effects' high-frequency ceiling, the bands of
// a call, the room the music leaves for the calls.
#pragma once

#include <vector>

// Share of a mono signal's energy above `hz`, in dB (0 dB: all of it), from Hann-windowed
// 2048-sample spectra half overlapping.
double EnergyAboveDb(const std::vector<float>& mono, double rate, double hz);

// Share of a mono signal's energy between lowHz (excluded) and highHz, in dB, measured alike.
double EnergyBetweenDb(const std::vector<float>& mono, double rate, double lowHz, double highHz);
