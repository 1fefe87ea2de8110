// Loudness of a sound as broadcasters measure it: K-weighted, gated integrated loudness in LUFS
// (400 ms blocks overlapping by three quarters, an absolute gate at -70 LUFS and a relative gate
// 10 LU below the ungated level), the loudness range, true peaks, and the levelling of a sound to a
// given loudness.
#pragma once

#include <vector>

#include "Pcm.h"

// Gated integrated loudness in LUFS; a mono sound counts as the same signal in both channels, a
// sound shorter than one block is measured as one block padded with silence. -inf when silent.
double IntegratedLoudness(const Pcm& pcm);

// Scales the sound so that its integrated loudness is the given level in LUFS.
void NormalizeLoudness(Pcm& pcm, double lufs);

// Loudness range in LU: the spread between the 10th and 95th percentiles of the 3 s short-term
// loudness, blocks every 100 ms, gated at -70 LUFS and 20 LU below their mean.
double LoudnessRange(const Pcm& pcm);

// Per frame the largest magnitude of the signal over all channels, read at the samples and at
// three points between each sample and the next (four-times oversampling).
std::vector<double> TruePeaks(const Pcm& pcm);

// The sound's true peak in dBTP (dB of full scale, read between the samples too).
double TruePeakDbfs(const Pcm& pcm);
