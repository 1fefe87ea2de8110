// A source-filter voice: a band-limited glottal source with a pitch contour and breath noise
// through three moving formants and two fixed higher ones; the animal calls are made with it.
#pragma once

#include <cstdint>
#include <vector>

#include "Dsp.h"

// Everything that shapes one voiced sound; curves run over seconds from the sound's start.
struct VoiceShape {
    double seconds = 1.0;
    Curve pitch;                 // fundamental in Hz
    Curve level{{0.0, 1.0}};     // amplitude of the voiced source
    Curve f1, f2, f3;            // formant frequencies in Hz
    Curve bandwidth{{0.0, 1.0}}; // multiplies the formants' bandwidths (80, 110, 160 Hz)
    Curve breath{{0.0, 0.0}};    // breath noise through the formants, relative to level
    Curve hiss{{0.0, 0.0}};      // unfiltered burst noise, high-passed, absolute level
    Curve nasal{{0.0, 0.0}};     // 0..1 blend towards a nasal murmur
    double tilt = 1.2;           // source spectrum falls as 1 / harmonic^tilt
    double presence = 0.0;       // lift of the highs: +6 dB per octave above 1 kHz / presence
    double vibratoHz = 0.0, vibratoSemitones = 0.0;
    double tremoloHz = 0.0, tremoloDepth = 0.0;
    double pulseHz = 0.0, pulseDepth = 0.0; // sharp-attack amplitude pulses (a frog's trill)
    double pulseDecay = 4.0;                // how fast each pulse dies, per pulse period
    double jitterSemitones = 0.0;           // slow random wander of the pitch
    uint64_t seed = 1;
};

// Renders the voice as mono samples at 44 100 Hz.
std::vector<float> RenderVoice(const VoiceShape& shape);

// Adds src into dst starting at the given time in seconds, scaled by gain; grows dst if needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, double atSeconds, double gain);
