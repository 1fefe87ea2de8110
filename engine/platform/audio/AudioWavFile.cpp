// The WAV file that receives everything the voice layer mixes.
#include "platform/audio/AudioWavFile.h"
#include "platform/audio/VoiceLayer.h"

namespace {

// Streams 16-bit stereo PCM to disk behind a 44-byte header that counts no data until Close
// rewinds and writes it again with the real sizes. Open, Write and Close share the file pointer
// and dataBytes, and a null pointer makes Write and Close do nothing. Numbers are stored byte by
// byte, so the file is little-endian on any host.
constexpr uint32_t kHeaderBytes = 44;
constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - kHeaderBytes;

void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

void WriteHeader(std::FILE* file, uint32_t dataBytes) {
    uint8_t h[kHeaderBytes] = {'R', 'I', 'F', 'F', 0,   0,   0,   0, 'W', 'A', 'V',
                               'E', 'f', 'm', 't', ' ', 0,   0,   0, 0,   0,   0,
                               0,   0,   0,   0,   0,   0,   0,   0, 0,   0,   0,
                               0,   0,   0,   'd', 'a', 't', 'a', 0, 0,   0,   0};
    Put32(h + 4, 36 + dataBytes);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, 2);
    Put32(h + 24, kVoiceOutputRate);
    // Bytes per second: 44100 frames of 4 bytes make 176400.
    Put32(h + 28, kVoiceOutputRate * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 16);
    Put32(h + 40, dataBytes);
    std::fwrite(h, 1, sizeof h, file);
}

} // namespace

bool AudioWavFile::Open(const char* path) {
    // Opening again first finishes the previous file, so its header still receives its sizes.
    Close();
    file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    dataBytes = 0;
    WriteHeader(file, 0);
    return true;
}

void AudioWavFile::Write(const int16_t* frames, uint32_t frameCount) {
    if (file == nullptr) {
        return;
    }
    uint8_t bytes[4096];
    uint32_t done = 0;
    // Room for a full 4096-byte block is checked before each write, so the 32-bit sizes cannot
    // wrap; frames past the limit are dropped.
    while (done < frameCount && dataBytes <= kMaxDataBytes - sizeof bytes) {
        const uint32_t n = frameCount - done < 1024 ? frameCount - done : 1024;
        for (uint32_t i = 0; i < 2 * n; ++i) {
            Put16(bytes + 2 * i, static_cast<uint16_t>(frames[2 * done + i]));
        }
        std::fwrite(bytes, 1, 4 * n, file);
        dataBytes += 4 * n;
        done += n;
    }
}

void AudioWavFile::Close() {
    if (file == nullptr) {
        return;
    }
    std::fseek(file, 0, SEEK_SET);
    WriteHeader(file, dataBytes);
    std::fclose(file);
    file = nullptr;
}
