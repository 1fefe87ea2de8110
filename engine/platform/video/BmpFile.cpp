// The 24-bit BMP writer: a 54-byte header, then the rows bottom-up in blue, green, red order, each
// padded to a multiple of four bytes.
#include "platform/video/BmpFile.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The 14-byte file header and the 40-byte info header; the pixels start right behind them, at the
// offset stored at byte 10.
constexpr uint32_t kHeaderBytes = 14 + 40;

// Stores the low byte first whatever the processor's byte order, and drops the bits above the
// sixteenth, so Put32 can pass its whole value for the lower half.
void Put16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* at, uint32_t v) {
    Put16(at, v);
    Put16(at + 2, v >> 16);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

bool WriteBmpFile(const char* path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rounds the row up to a multiple of four: a width of 5 takes 15 bytes, and (15 + 3) / 4 * 4
    // gives 16. The buffer starts zeroed, so the padding needs no writing.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t pixelBytes = rowBytes * static_cast<size_t>(height);
    std::vector<uint8_t> file(kHeaderBytes + pixelBytes, 0);
    uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    Put32(h + 2, static_cast<uint32_t>(file.size()));
    Put32(h + 10, kHeaderBytes);
    Put32(h + 14, 40);
    Put32(h + 18, static_cast<uint32_t>(width));
    // A positive height tells readers that the bottom row comes first, which is why the loop below
    // takes the source rows from the last one up.
    Put32(h + 22, static_cast<uint32_t>(height));
    Put16(h + 26, 1);
    Put16(h + 28, 24);
    Put32(h + 34, static_cast<uint32_t>(pixelBytes));
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = rgba + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* to = h + kHeaderBytes + rowBytes * y;
        for (int x = 0; x < width; ++x, from += 4, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path, "wb"));
    if (!out) {
        return false;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
    // The flush brings out a write error still waiting in the stream's buffer; the closer ignores
    // what fclose returns.
    return written && std::fflush(out.get()) == 0;
}
