// Fingerprints of the generated files, kept as a committed list to catch unintended changes: the
// decoded pixels and samples summed up coarsely enough that another point release of cairo,
// vorbis or fluidsynth passes, and an art or sound change does not.
#pragma once

#include <map>
#include <string>
#include <vector>

// A picture: its size and the mean red, green, blue and alpha of each cell of a 16 x 16 grid.
// A sound: its channels, rate and length in frames, and the loudness (RMS in thousandths of full
// scale) of 16 equal stretches of it.
struct Fingerprint {
    std::string kind;         // "picture" or "sound"; empty when the file could not be decoded
    std::vector<long> header; // picture: width, height; sound: channels, rate, frames
    std::vector<int> values;
};

// Side of the picture grid, in cells.
constexpr int kFingerprintGrid = 16;
// Stretches a sound is cut into.
constexpr int kFingerprintStretches = 16;

// The fingerprint of one .tga, .png or .ogg file.
Fingerprint FingerprintFile(const std::string& path);

// Fingerprints of every file under dataDir/gfx and dataDir/audio, by path relative to dataDir.
std::map<std::string, Fingerprint> FingerprintGeneratedFiles(const std::string& dataDir);

// Writes one line per file, sorted by path; false on failure.
bool WriteFingerprintList(const std::string& file,
                          const std::map<std::string, Fingerprint>& fingerprints);

// Reads a list written by WriteFingerprintList; empty if the file is missing.
std::map<std::string, Fingerprint> ReadFingerprintList(const std::string& file);

// What differs between the expected and the actual fingerprint beyond the tolerances, in words
// (where in the picture or the sound, the figures found and expected); empty when they match.
std::string DescribeDifference(const Fingerprint& expected, const Fingerprint& actual);
