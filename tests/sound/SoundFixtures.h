// Small sound files made on the spot for the sound tests and benchmark: tones, WAV images with any
// chunk list, Ogg Vorbis encoded with libvorbisenc, and a reference decode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A path in a directory of this process's own under the system's temporary folder.
std::string TempPath(const std::string& name);

// Writes bytes to a file, replacing it.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Reads a whole file (empty when it cannot be read).
std::vector<uint8_t> ReadBytes(const std::string& path);

// Interleaved 16-bit samples of a sine tone, the same on every channel.
std::vector<int16_t> Tone(uint32_t frames, int channels, uint32_t rate, double hz, int amplitude);

// 16-bit samples as little-endian bytes.
std::vector<uint8_t> LittleEndianBytes(const std::vector<int16_t>& samples);

// One RIFF chunk.
struct Chunk {
    std::string id;
    std::vector<uint8_t> body;
    uint32_t declaredSize = UINT32_MAX; // the size written in its header, body size if unset
};

// A "fmt " chunk for PCM.
Chunk FormatChunk(int channels, uint32_t rate, int bits);

// "RIFF", its size, "WAVE" and the chunks in order (an odd body gets no pad byte).
std::vector<uint8_t> RiffBytes(const std::vector<Chunk>& chunks);

// An ordinary PCM WAV file.
std::vector<uint8_t> WavBytes(int channels, uint32_t rate, int bits,
                              const std::vector<uint8_t>& pcm);

// Ogg Vorbis of interleaved 16-bit samples (fixed serial number, so always the same bytes).
std::vector<uint8_t> OggBytes(const std::vector<int16_t>& samples, int channels, uint32_t rate);

// Decodes a whole Ogg Vorbis file into native-order samples, as a reference; empty on failure.
std::vector<int16_t> DecodeOgg(const std::string& path);

} // namespace fixtures
