// Level and loop operations on generated sample buffers.
#include "Pcm.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

// Works in place on interleaved float buffers, apart from the two functions that return a new mono
// sound. Level changes measure the absolute peak first and then apply one gain to every sample, so
// the balance between channels is kept. Loop and tail edits count in frames and multiply by the
// channel count to index samples.
Pcm MonoPcm(std::vector<float> mono) {
    Pcm pcm;
    pcm.channels = 1;
    pcm.samples = std::move(mono);
    return pcm;
}

double PeakOf(const Pcm& pcm) {
    double peak = 0.0;
    for (float s : pcm.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak;
}

void NormalizePeak(Pcm& pcm, double peakDbfs) {
    const double peak = PeakOf(pcm);
    // Silence has no peak to scale from; dividing by it would give an infinite gain.
    if (peak <= 0.0) {
        return;
    }
    // For a peak of 0.5 and a target of -20 dBFS, the gain is 0.1 / 0.5 = 0.2.
    const double gain = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (float& s : pcm.samples) {
        s = static_cast<float>(s * gain);
    }
}

void LimitPeak(Pcm& pcm, double peakDbfs) {
    if (PeakOf(pcm) > std::pow(10.0, peakDbfs / 20.0)) {
        NormalizePeak(pcm, peakDbfs);
    }
}

void FoldLoop(Pcm& pcm, size_t loopFrames) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t loop = loopFrames * ch;
    for (size_t i = loop; i < pcm.samples.size(); ++i) {
        // loop is a multiple of ch, so the remainder keeps each sample in its own channel; a tail
        // longer than the loop wraps round repeatedly. loopFrames must not be zero here.
        pcm.samples[i % loop] += pcm.samples[i];
    }
    // A buffer shorter than the loop is padded with silence instead.
    pcm.samples.resize(loop, 0.0f);
}

void CutLoopAtQuietestFrame(Pcm& pcm, size_t searchFrames) {
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t frames = pcm.Frames();
    if (frames < 2) {
        return;
    }
    size_t quietest = frames - 1;
    float least = 2.0f;
    // The clamp keeps the unsigned subtraction from wrapping when the search exceeds the sound.
    for (size_t f = frames - std::min(searchFrames, frames); f < frames; ++f) {
        float loudest = 0.0f;
        for (size_t c = 0; c < ch; ++c) {
            loudest = std::max(loudest, std::fabs(pcm.samples[f * ch + c]));
        }
        // Strictly less, so the earliest of equally quiet frames wins.
        if (loudest < least) {
            least = loudest;
            quietest = f;
        }
    }
    // With five frames and frame 3 quietest, the result is 4, 0, 1, 2.
    std::vector<float> turned(pcm.samples.begin() + static_cast<long>((quietest + 1) * ch),
                              pcm.samples.end());
    turned.insert(turned.end(), pcm.samples.begin(),
                  pcm.samples.begin() + static_cast<long>(quietest * ch));
    pcm.samples = std::move(turned);
}

Pcm DownmixToMono(const Pcm& stereo) {
    if (stereo.channels == 1) {
        return stereo;
    }
    std::vector<float> mono(stereo.Frames());
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
    }
    return MonoPcm(std::move(mono));
}

void TrimTail(Pcm& pcm, double threshold, double fadeSeconds) {
    const double limit = PeakOf(pcm) * threshold;
    size_t last = 0;
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        if (std::fabs(pcm.samples[i]) > limit) {
            last = i;
        }
    }
    const size_t ch = static_cast<size_t>(pcm.channels);
    const size_t fade = static_cast<size_t>(fadeSeconds * kSampleRate);
    // last is a sample index, so dividing by ch gives its frame.
    const size_t frames = std::min(pcm.Frames(), last / ch + 1 + fade);
    pcm.samples.resize(frames * ch);
    const size_t n = std::min(fade, frames);
    for (size_t i = 0; i < n; ++i) {
        // Runs backwards from the final frame, whose gain is 0, rising towards 1 further in.
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
        for (size_t c = 0; c < ch; ++c) {
            pcm.samples[(frames - 1 - i) * ch + c] *= g;
        }
    }
}
