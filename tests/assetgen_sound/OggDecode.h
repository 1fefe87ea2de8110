// Decoding of Ogg Vorbis files with vorbisfile for the sound tests.
#pragma once

#include <string>
#include <vector>

// A decoded file: interleaved samples in [-1, 1].
struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;

    size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0.0; }
};

// Decodes the whole file; ok is false if vorbisfile cannot open or read it.
Decoded DecodeOgg(const std::string& path);

// One channel of a decoded file.
std::vector<float> Channel(const Decoded& d, int channel);

// The built data folder, build/data, whose audio/ the tests check.
std::string GeneratedDir();
