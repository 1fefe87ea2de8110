// Writes the generated seed files of the fuzz targets: small pictures in every storage layout,
// PCM WAV files in each depth and layout, short Ogg Vorbis tones, single and chained, and a
// hand-made Ogg Vorbis file whose codebook the decoder's set-up refuses.
// Usage: pikoro_fuzz_seeds DIR (makes DIR/tga, DIR/wav and DIR/ogg).
#include "HandMadeOgg.h"
#include "OggPageMutator.h"
#include "SoundFixtures.h"
#include "TgaFixtures.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Write(const std::filesystem::path& dir, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(dir);
    fixtures::WriteBytes((dir / name).string(), bytes);
}

// Squares of two pixels a side, with the column and row written into the other channels: (2, 1)
// gives {255, 80, 40, 130}. The products fit a byte up to coordinate 6, enough for the 5 by 3
// pictures.
Rgba Checker(int x, int y) {
    const uint8_t v = ((x / 2 + y / 2) % 2) != 0 ? 255 : 0;
    return {v, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
            static_cast<uint8_t>(128 + x)};
}

void WritePictures(const std::filesystem::path& dir) {
    // The number follows the loop order, depth outermost: picture0 is 24 bits, not RLE, top false,
    // and picture5 is 32 bits, not RLE, top true. Reordering the loops renames the seeds.
    int n = 0;
    for (int bits : {24, 32}) {
        for (bool rle : {false, true}) {
            for (bool top : {false, true}) {
                Write(dir, "picture" + std::to_string(n++) + ".tga",
                      EncodeTga(5, 3, Checker, TgaLayout{bits, rle, top}));
            }
        }
    }
    Write(dir, "one-pixel.tga", EncodeTga(1, 1, Checker));
    Write(dir, "wide.tga", EncodeTga(33, 2, Gradient, TgaLayout{32, true, false}));
    Bytes grey = TgaHeader(3, 2, 2, 8);
    grey.insert(grey.end(), {0, 80, 160, 255});
    Write(dir, "grey.tga", grey);
}

// A sawtooth from 128 to 252 that restarts every 32 bytes and so never overflows. n counts bytes,
// not frames: the 64 of the stereo file make 32 frames.
Bytes Pcm8(size_t n) {
    Bytes out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<uint8_t>(128 + (i % 32) * 4));
    }
    return out;
}

void WriteWavs(const std::filesystem::path& dir) {
    const Bytes tone16 = fixtures::LittleEndianBytes(fixtures::Tone(200, 1, 22050, 440, 8000));
    const Bytes stereo16 = fixtures::LittleEndianBytes(fixtures::Tone(100, 2, 44100, 440, 8000));
    Write(dir, "mono16.wav", fixtures::WavBytes(1, 22050, 16, tone16));
    Write(dir, "stereo16.wav", fixtures::WavBytes(2, 44100, 16, stereo16));
    Write(dir, "mono8.wav", fixtures::WavBytes(1, 11025, 8, Pcm8(150)));
    Write(dir, "stereo8.wav", fixtures::WavBytes(2, 8000, 8, Pcm8(64)));
    // The format chunk comes second here and another chunk stands before the samples, so a reader
    // has to walk the chunks instead of relying on fixed offsets.
    Write(dir, "chunks.wav",
          fixtures::RiffBytes(
              {fixtures::Chunk{"LIST", {'I', 'N', 'F', 'O'}}, fixtures::FormatChunk(1, 44100, 16),
               fixtures::Chunk{"fact", {4, 0, 0, 0}}, fixtures::Chunk{"data", tone16}}));
    // Starts as an ordinary format chunk; its first two bytes, the format tag stored low byte
    // first, become 0xFFFE, and the extension that this tag calls for is appended.
    fixtures::Chunk extensible = fixtures::FormatChunk(1, 44100, 16);
    extensible.body[0] = 0xFE;
    extensible.body[1] = 0xFF;
    extensible.body.insert(extensible.body.end(),
                           {22, 0, 16,   0, 4,    0, 0, 0,    1, 0,    0,    0,
                            0,  0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    Write(dir, "extensible.wav",
          fixtures::RiffBytes({extensible, fixtures::Chunk{"data", tone16}}));
}

void WriteOggs(const std::filesystem::path& dir) {
    const Bytes shortMono = fixtures::OggBytes(fixtures::Tone(3000, 1, 22050, 330, 9000), 1, 22050);
    const Bytes stereo = fixtures::OggBytes(fixtures::Tone(6000, 2, 44100, 440, 9000), 2, 44100);
    Write(dir, "mono.ogg", shortMono);
    Write(dir, "stereo.ogg", stereo);
    Write(dir, "tiny.ogg", fixtures::OggBytes(fixtures::Tone(64, 1, 8000, 200, 9000), 1, 8000));
    // Two tracks one after the other (the second with its own serial number): a chained file.
    Bytes second = fixtures::OggBytes(fixtures::Tone(2000, 2, 32000, 500, 9000), 2, 32000);
    Bytes chained = shortMono;
    // Walks the second track page by page. An Ogg page has a 27-byte header whose last byte counts
    // the segments, then one length byte per segment, then the body: two segments of 255 and 40
    // bytes make 27 + 2 + 295 = 324.
    for (size_t i = 0; i + 27 <= second.size();) {
        const size_t segments = second[i + 26];
        size_t length = 27 + segments;
        for (size_t k = 0; k < segments; ++k) {
            length += second[i + 27 + k];
        }
        Bytes page(second.begin() + static_cast<long>(i),
                   second.begin() + static_cast<long>(i + length));
        // Byte 14 is the low byte of the serial number. Every page gets the same change, so the
        // track stays one stream. The page checksum covers the header too and must be stored again
        // afterwards, or a decoder would drop the page.
        page[14] ^= 0x5A;
        fuzz::StoreChecksum(page);
        chained.insert(chained.end(), page.begin(), page.end());
        i += length;
    }
    Write(dir, "chained.ogg", chained);
    Write(dir, "hollow-codebook.ogg", fixtures::HandMadeOgg(true));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    WritePictures(root / "tga");
    WriteWavs(root / "wav");
    WriteOggs(root / "ogg");
    return 0;
}
