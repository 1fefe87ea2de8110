// Fingerprints of generated pictures and sounds: decoding, the coarse summary, the committed list
// and the comparison within tolerances.
#include "Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stb_image.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace fs = std::filesystem;

namespace {

// A cell's mean may move this much per channel (antialiasing of another cairo build moves it by
// well under one step; a changed detail of 50 pixels in a cell moves it by more).
constexpr int kCellTolerance = 4;
// A sound's length may move by this fraction, plus a few frames (the encoder's last block).
constexpr double kLengthTolerance = 0.01;
// Matters for short sounds: 1000 expected frames allow 64 + 10 = 74 frames of difference.
constexpr long kLengthSlackFrames = 64;
// A stretch's loudness may move by this fraction of itself, or at least this many thousandths.
constexpr double kLevelTolerance = 0.10;
// Decides for quiet stretches, where a tenth rounds down to almost nothing: an expected 20 allows
// 5, not 2, while 200 allows 20.
constexpr int kLevelSlack = 5;

// The kind is set only once decoding has worked, so an empty kind tells the callers of a failure.
// Values run cell by cell along each grid row, four channels per cell, 1024 in all;
// DescribePictures relies on that order.
Fingerprint PictureFingerprint(const std::string& path) {
    Fingerprint f;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!px)
        return f;
    f.kind = "picture";
    f.header = {w, h};
    for (int cy = 0; cy < kFingerprintGrid; ++cy) {
        for (int cx = 0; cx < kFingerprintGrid; ++cx) {
            // Cell 1 of a 300-pixel width covers columns 18 to 36 (300 / 16 and 600 / 16, the end
            // excluded). The max keeps a cell at least one pixel wide when the picture is narrower
            // than the grid; at width 10, cells 0 and 1 both read column 0.
            const int x0 = cx * w / kFingerprintGrid,
                      x1 = std::max(x0 + 1, (cx + 1) * w / kFingerprintGrid);
            const int y0 = cy * h / kFingerprintGrid,
                      y1 = std::max(y0 + 1, (cy + 1) * h / kFingerprintGrid);
            long sum[4] = {0, 0, 0, 0};
            long count = 0;
            for (int y = y0; y < y1 && y < h; ++y) {
                for (int x = x0; x < x1 && x < w; ++x) {
                    const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                    ++count;
                }
            }
            // Half the count is added to round to the nearest step: a sum of 10 over 4 pixels
            // gives 12 / 4 = 3.
            for (int c = 0; c < 4; ++c)
                f.values.push_back(count ? static_cast<int>((sum[c] + count / 2) / count) : 0);
        }
    }
    stbi_image_free(px);
    return f;
}

Fingerprint SoundFingerprint(const std::string& path) {
    Fingerprint f;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return f;
    const vorbis_info* info = ov_info(&vf, -1);
    std::vector<int16_t> samples;
    char buffer[8192];
    int bitstream = 0;
    // Asks for signed 16-bit little-endian samples. The result is a number of bytes, hence the
    // halving below; zero at the end of the stream and a negative error code both end the loop.
    for (long r; (r = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &bitstream)) > 0;) {
        const size_t at = samples.size();
        samples.resize(at + static_cast<size_t>(r) / 2);
        std::copy_n(reinterpret_cast<const int16_t*>(buffer), r / 2, samples.begin() + at);
    }
    // The info belongs to the open file, so its figures are copied out before ov_clear.
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    ov_clear(&vf);
    if (channels <= 0)
        return f;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    f.kind = "sound";
    f.header = {channels, rate, static_cast<long>(frames)};
    for (int s = 0; s < kFingerprintStretches; ++s) {
        // Multiplying by the channels last keeps each cut on a whole frame: with 1000 stereo
        // frames, stretch 1 runs from sample 62 * 2 = 124 up to 250. A sound of fewer than 16
        // frames has empty stretches, which count as loudness 0.
        const size_t first = frames * s / kFingerprintStretches * channels;
        const size_t last = frames * (s + 1) / kFingerprintStretches * channels;
        double energy = 0;
        for (size_t i = first; i < last; ++i)
            energy += static_cast<double>(samples[i]) * samples[i];
        // The channels are pooled into one figure. A steady level of 16384 gives 0.5, stored as
        // 500.
        const double rms = last > first ? std::sqrt(energy / (last - first)) / 32768.0 : 0.0;
        f.values.push_back(static_cast<int>(std::lround(rms * 1000)));
    }
    return f;
}

std::string Join(const std::vector<int>& values, size_t first, size_t count) {
    std::string out;
    for (size_t i = first; i < first + count && i < values.size(); ++i)
        out += (out.empty() ? "" : " ") + std::to_string(values[i]);
    return out;
}

// Expects equal picture sizes, which DescribeDifference checks first; the pixel ranges are worked
// out from the actual size alone.
std::string DescribePictures(const Fingerprint& expected, const Fingerprint& actual) {
    const long w = actual.header[0], h = actual.header[1];
    std::ostringstream out;
    int differing = 0;
    for (size_t cell = 0; cell * 4 < expected.values.size() && cell * 4 < actual.values.size();
         ++cell) {
        bool differs = false;
        for (size_t c = 0; c < 4; ++c)
            differs |= std::abs(expected.values[cell * 4 + c] - actual.values[cell * 4 + c]) >
                       kCellTolerance;
        if (!differs)
            continue;
        // Every differing cell is counted but only the first three are spelled out: with five, the
        // message says 5 of 256 and gives three places.
        if (differing++ < 3) {
            const long cx = static_cast<long>(cell) % kFingerprintGrid,
                       cy = static_cast<long>(cell) / kFingerprintGrid;
            out << (differing > 1 ? "; " : "") << "pixels " << cx * w / kFingerprintGrid << "-"
                << (cx + 1) * w / kFingerprintGrid - 1 << " x " << cy * h / kFingerprintGrid << "-"
                << (cy + 1) * h / kFingerprintGrid - 1 << " average RGBA "
                << Join(actual.values, cell * 4, 4) << ", expected "
                << Join(expected.values, cell * 4, 4);
        }
    }
    if (differing == 0)
        return "";
    return "the picture changed in " + std::to_string(differing) + " of " +
           std::to_string(kFingerprintGrid * kFingerprintGrid) + " cells (each channel within " +
           std::to_string(kCellTolerance) + "): " + out.str();
}

// Needs three header entries on both sides and the same rate, as DescribeDifference ensures, since
// both lengths are turned into seconds with the actual rate.
std::string DescribeSounds(const Fingerprint& expected, const Fingerprint& actual) {
    std::ostringstream out;
    const long frames = actual.header[2], wanted = expected.header[2];
    const double rate = static_cast<double>(actual.header[1]);
    // For 44100 expected frames the allowance is 64 + 441 = 505 either way.
    if (std::labs(frames - wanted) >
        kLengthSlackFrames + static_cast<long>(wanted * kLengthTolerance))
        out << "the sound lasts " << frames / rate << " s, expected " << wanted / rate << " s; ";
    for (size_t s = 0; s < expected.values.size() && s < actual.values.size(); ++s) {
        const int allowed =
            std::max(kLevelSlack, static_cast<int>(expected.values[s] * kLevelTolerance));
        if (std::abs(expected.values[s] - actual.values[s]) > allowed) {
            out << "stretch " << s + 1 << " of " << kFingerprintStretches << " (from "
                << (wanted * static_cast<long>(s) / kFingerprintStretches) / rate
                << " s) is at loudness " << actual.values[s] << "/1000, expected "
                << expected.values[s] << " (within " << allowed << ")";
            // Only the first stretch out of tolerance is reported, after the length if that
            // differs too.
            return out.str();
        }
    }
    return out.str();
}

} // namespace

Fingerprint FingerprintFile(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    if (extension == ".tga" || extension == ".png")
        return PictureFingerprint(path);
    if (extension == ".ogg")
        return SoundFingerprint(path);
    // Other extensions, matched case-sensitively, give an empty fingerprint, so such a file still
    // appears in the list, as unreadable.
    return {};
}

std::map<std::string, Fingerprint> FingerprintGeneratedFiles(const std::string& dataDir) {
    std::map<std::string, Fingerprint> out;
    for (const char* sub : {"gfx", "audio"}) {
        const fs::path root = fs::path(dataDir) / sub;
        std::error_code ec;
        // A missing folder is skipped without an exception; if both are missing the map is empty.
        if (!fs::is_directory(root, ec))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file())
                out[fs::relative(e.path(), dataDir).generic_string()] =
                    FingerprintFile(e.path().string());
        }
    }
    return out;
}

bool WriteFingerprintList(const std::string& file,
                          const std::map<std::string, Fingerprint>& fingerprints) {
    std::ofstream out(file);
    out << "# path kind header... : values... (see tools/assetgen/Fingerprint.h)\n";
    for (const auto& [path, f] : fingerprints) {
        // An empty kind is written as a word so that each line keeps its second field;
        // ReadFingerprintList turns it back into an empty kind. A 300 x 300 picture reads "picture
        // 300 300 :" and then its values.
        out << path << " " << (f.kind.empty() ? "unreadable" : f.kind);
        for (long v : f.header)
            out << " " << v;
        out << " :";
        for (int v : f.values)
            out << " " << v;
        out << "\n";
    }
    // False if the file could not be opened or a write has already failed.
    return static_cast<bool>(out);
}

std::map<std::string, Fingerprint> ReadFingerprintList(const std::string& file) {
    std::map<std::string, Fingerprint> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string path, word;
        Fingerprint f;
        if (!(s >> path >> f.kind))
            continue;
        if (f.kind == "unreadable")
            f.kind.clear();
        // The colon parts header from values, as the header's length depends on the kind. A header
        // word that does not start with a number makes std::stol throw.
        while (s >> word && word != ":")
            f.header.push_back(std::stol(word));
        for (int v; s >> v;)
            f.values.push_back(v);
        // If a path is listed twice, the later line wins.
        out[path] = f;
    }
    return out;
}

std::string DescribeDifference(const Fingerprint& expected, const Fingerprint& actual) {
    // Comes first, so an undecodable file is reported even where the list has it as unreadable.
    if (actual.kind.empty())
        return "the file could not be decoded";
    if (actual.kind != expected.kind)
        return "it is a " + actual.kind + ", expected a " + expected.kind;
    if (actual.kind == "picture") {
        if (actual.header != expected.header)
            return "the picture is " + std::to_string(actual.header[0]) + " x " +
                   std::to_string(actual.header[1]) + ", expected " +
                   std::to_string(expected.header.at(0)) + " x " +
                   std::to_string(expected.header.at(1));
        return DescribePictures(expected, actual);
    }
    // The expected header comes from a text file and may be short; this guards the indexing below
    // and in DescribeSounds.
    if (actual.header.size() != 3 || expected.header.size() != 3)
        return "the sound's header is incomplete";
    // Channels and rate must match exactly; only length and loudness have tolerances.
    if (actual.header[0] != expected.header[0] || actual.header[1] != expected.header[1])
        return "the sound has " + std::to_string(actual.header[0]) + " channels at " +
               std::to_string(actual.header[1]) + " Hz, expected " +
               std::to_string(expected.header[0]) + " at " + std::to_string(expected.header[1]) +
               " Hz";
    return DescribeSounds(expected, actual);
}
