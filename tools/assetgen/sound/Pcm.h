// Sample buffers of the generated sounds and the level and loop operations applied to them.
#pragma once

#include <cstddef>
#include <vector>

// Interleaved float samples at 44 100 Hz, one or two channels.
struct Pcm {
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// A mono buffer wrapped as a one-channel sound.
Pcm MonoPcm(std::vector<float> mono);

// Largest absolute sample value.
double PeakOf(const Pcm& pcm);

// Scales the sound so that its peak sits at the given level in dBFS (for instance -3).
void NormalizePeak(Pcm& pcm, double peakDbfs);

// Scales the sound down, if need be, so that its peak is no higher than the given level in dBFS.
void LimitPeak(Pcm& pcm, double peakDbfs);

// Folds everything past loopFrames back onto the start and cuts the buffer to loopFrames, so that
// tails ringing past the loop's end sound over its beginning as they would when it repeats.
void FoldLoop(Pcm& pcm, size_t loopFrames);

// Drops the quietest frame (the smallest largest magnitude over the channels) among the last
// searchFrames of a loop and turns the loop round so that it starts just after that frame and
// ends just before it: one frame shorter, it is whole again when a player adds a silent frame
// at its seam.
void CutLoopAtQuietestFrame(Pcm& pcm, size_t searchFrames);

// Averages the channels of a stereo buffer into one.
Pcm DownmixToMono(const Pcm& stereo);

// Cuts the quiet end of a one-shot sound (below threshold, relative to its peak) and fades the
// last fadeSeconds out.
void TrimTail(Pcm& pcm, double threshold, double fadeSeconds);
