// Loudness of a sound as broadcasters measure it: K-weighted, gated integrated loudness in LUFS
// (400 ms blocks overlapping by three quarters, an absolute gate at -70 LUFS and a relative gate
// 10 LU below the ungated level), and the levelling of a sound to a given loudness.
#pragma once

#include "Pcm.h"

// Gated integrated loudness in LUFS; a mono sound counts as the same signal in both channels, a
// sound shorter than one block is measured as one block padded with silence. -inf when silent.
double IntegratedLoudness(const Pcm& pcm);

// Scales the sound so that its integrated loudness is the given level in LUFS.
void NormalizeLoudness(Pcm& pcm, double lufs);
