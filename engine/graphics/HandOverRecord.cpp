// Packing decoded pixels into the hand-over record and converting it into the texture buffer.
#include "graphics/HandOverRecord.h"

#include <new>

std::unique_ptr<uint8_t[]> MakeHandOverRecord(const uint8_t* rgba, int width, int height) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::unique_ptr<uint8_t[]> record(new (std::nothrow)
                                          uint8_t[rowBytes * height + kRecordHeaderBytes]);
    if (!record) {
        return record;
    }
    record[12] = static_cast<uint8_t>(width & 0xFF);
    record[13] = static_cast<uint8_t>(width >> 8);
    record[14] = static_cast<uint8_t>(height & 0xFF);
    record[15] = static_cast<uint8_t>(height >> 8);
    record[16] = 32;
    for (int r = 0; r < height; ++r) {
        const uint8_t* from = rgba + rowBytes * (height - 1 - r);
        uint8_t* to = record.get() + kRecordHeaderBytes + rowBytes * r;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    return record;
}

int RecordWidth(const uint8_t* record) { return record[12] | record[13] << 8; }

int RecordHeight(const uint8_t* record) { return record[14] | record[15] << 8; }

int TextureSide(int width, int height) {
    const int larger = width > height ? width : height;
    int side = 4;
    while (side < larger) {
        side *= 2;
    }
    return side;
}

void ConvertRecord(const uint8_t* record, uint8_t* buffer, int rowTexels) {
    const int width = RecordWidth(record);
    const int height = RecordHeight(record);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = record + kRecordHeaderBytes + rowBytes * (height - 1 - y);
        uint8_t* to = buffer + static_cast<size_t>(rowTexels) * 4 * y;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
}

namespace {
// Blue-green-red-alpha to red-green-blue-alpha, one texel.
void SwapRedAndBlue(uint8_t* texel) {
    const uint8_t blue = texel[0];
    texel[0] = texel[2];
    texel[2] = blue;
}
} // namespace

uint8_t* ConvertRecordInPlace(uint8_t* record) {
    const int width = RecordWidth(record);
    const int height = RecordHeight(record);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    uint8_t* pixels = record + kRecordHeaderBytes;
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        uint8_t* upper = pixels + rowBytes * top;
        uint8_t* lower = pixels + rowBytes * bottom;
        for (size_t i = 0; i < rowBytes; i += 4) {
            SwapRedAndBlue(upper + i);
            if (upper != lower) {
                SwapRedAndBlue(lower + i);
                for (int c = 0; c < 4; ++c) {
                    const uint8_t kept = upper[i + c];
                    upper[i + c] = lower[i + c];
                    lower[i + c] = kept;
                }
            }
        }
    }
    return pixels;
}
