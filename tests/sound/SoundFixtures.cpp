// Generated sound fixtures: tones, WAV images, Ogg Vorbis encoding and a reference decode.
#include "SoundFixtures.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vorbis/vorbisenc.h>
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

namespace fixtures {

namespace {

// Builds sound files as byte vectors in memory and writes them to a temporary directory for the
// loaders under test. WAV images are put together byte by byte with the little-endian helpers, so
// they come out the same on any host. Ogg files go through libvorbisenc, and the finished libogg
// pages are appended to the same kind of vector. The directory is created by the first TempPath
// call, shared by the later ones and removed when the process exits.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The low half goes first: 0x00010002 comes out as 02 00 01 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// With flush set, whatever is queued is forced out as a page; otherwise libogg hands out a page
// once it has gathered enough. The page points into the stream's own memory, so it is copied
// before the next call.
void AppendPages(ogg_stream_state& os, std::vector<uint8_t>& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

std::string& TempDir() {
    static std::string dir;
    return dir;
}

void RemoveTempDir() {
    // The error_code overload reports a failure instead of throwing, which matters in an exit
    // handler.
    std::error_code ignored;
    std::filesystem::remove_all(TempDir(), ignored);
}

} // namespace

std::string TempPath(const std::string& name) {
    std::string& dir = TempDir();
    if (dir.empty()) {
        // A writable array, because mkdtemp replaces the X's in place. If it fails, dir stays
        // empty and the next call tries again.
        char pattern[] = "/tmp/pikoro-sound-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return "/tmp/pikoro-sound-" + name;
        }
        dir = pattern;
        // Registered after the string in TempDir has been constructed, so the handler runs before
        // that string is destroyed.
        std::atexit(RemoveTempDir);
    }
    return dir + "/" + name;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    // An empty vector still leaves an empty file, since fopen has already created or truncated it.
    if (!bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
    std::fclose(file);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    uint8_t chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    std::fclose(file);
    return bytes;
}

std::vector<int16_t> Tone(uint32_t frames, int channels, uint32_t rate, double hz, int amplitude) {
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        // The phase starts at zero, so frame 0 is silent. The amplitude has to stay within 32767
        // for the cast to 16 bits to keep the value.
        const double v = amplitude * std::sin(2.0 * M_PI * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            samples.push_back(static_cast<int16_t>(std::lround(v)));
        }
    }
    return samples;
}

std::vector<uint8_t> LittleEndianBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        Put16(bytes, static_cast<uint16_t>(s));
    }
    return bytes;
}

Chunk FormatChunk(int channels, uint32_t rate, int bits) {
    Chunk chunk{"fmt ", {}};
    // Bytes per frame: 2 channels of 16 bits give 4, and at 44100 Hz the byte rate is then 176400.
    // The channel count lands at offset 2 of the body, where tests overwrite it.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    Put16(chunk.body, 1);
    Put16(chunk.body, static_cast<uint32_t>(channels));
    Put32(chunk.body, rate);
    Put32(chunk.body, rate * block);
    Put16(chunk.body, block);
    Put16(chunk.body, static_cast<uint32_t>(bits));
    return chunk;
}

std::vector<uint8_t> RiffBytes(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    for (const Chunk& chunk : chunks) {
        body.insert(body.end(), chunk.id.begin(), chunk.id.end());
        // UINT32_MAX stands for "not set". Any other value is written as it is, even if it
        // disagrees with the body, which is how a chunk can claim more data than the file holds.
        // The RIFF size still counts the real bytes.
        Put32(body, chunk.declaredSize != UINT32_MAX ? chunk.declaredSize
                                                     : static_cast<uint32_t>(chunk.body.size()));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    }
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> WavBytes(int channels, uint32_t rate, int bits,
                              const std::vector<uint8_t>& pcm) {
    return RiffBytes({FormatChunk(channels, rate, bits), Chunk{"data", pcm}});
}

std::vector<uint8_t> OggBytes(const std::vector<int16_t>& samples, int channels, uint32_t rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    std::vector<uint8_t> out;
    if (vorbis_encode_init_vbr(&vi, channels, static_cast<long>(rate), 0.4f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 20260101);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushed so that the audio packets start on a fresh page after the three header packets, as
    // Ogg Vorbis requires.
    AppendPages(os, out, true);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // Feeds at most 1024 frames a round: 3000 frames go in as 1024, 1024 and 952, and the
        // round after that has none left.
        const size_t n = frames - done < 1024 ? frames - done : 1024;
        if (n == 0) {
            // Reporting zero samples tells the encoder that the input is over. Its last packet
            // then carries the end-of-stream flag, which ends the outer loop.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0, the
                    // range libvorbis works in.
                    buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        // The encoder buffers its input, so one round may yield no block or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                AppendPages(os, out, true); // a page per packet: many small pages

                ended = ended || packet.e_o_s;
            }
        }
    }
    AppendPages(os, out, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    // The info structure goes last, because the encoder state cleared before it refers to it.
    vorbis_info_clear(&vi);
    return out;
}

std::vector<int16_t> DecodeOgg(const std::string& path) {
    std::vector<int16_t> samples;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        return samples;
    }
    const uint16_t one = 1;
    // The first byte of a 16-bit 1 is 0 on a big-endian host. ov_read is told the host's order, so
    // the buffer can be read as int16_t directly.
    const int bigEndian = *reinterpret_cast<const uint8_t*>(&one) == 0 ? 1 : 0;
    char buffer[4096];
    int bitstream = 0;
    // r counts bytes, hence r / 2 samples. Zero at the end of the track and a negative error code
    // both end the loop.
    for (long r; (r = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &bitstream)) > 0;) {
        const int16_t* s = reinterpret_cast<const int16_t*>(buffer);
        samples.insert(samples.end(), s, s + r / 2);
    }
    ov_clear(&vf);
    return samples;
}

} // namespace fixtures
