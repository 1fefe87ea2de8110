// Packing decoded pixels into the hand-over record and turning its rows upright for the texture.
#include "graphics/HandOverRecord.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// The masks below take a texel's first byte to be the lowest byte of the loaded word, which holds
// only in this byte order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "texels are swapped as little-endian words");

// Each texel's first and third bytes swapped (red-green-blue-alpha to blue-green-red-alpha), two
// texels at a time.
uint64_t SwapRedAndBlue(uint64_t texels) {
    constexpr uint64_t kKept = 0xFF00FF00FF00FF00u;
    constexpr uint64_t kMoved = 0x000000FF000000FFu;
    // Bytes 11 22 33 44 load as 0x44332211: 0x44002200 stays, 0x33 moves down and 0x11 up, giving
    // 0x44112233, stored as 33 22 11 44. The right shift comes before its mask so that bits
    // arriving from the upper texel are dropped.
    return (texels & kKept) | ((texels >> 16) & kMoved) | ((texels & kMoved) << 16);
}

// Copies Bytes (4 or 8: one texel or two) with red and blue swapped.
template <size_t Bytes> void CopySwapped(const uint8_t* from, uint8_t* to) {
    // Going through memcpy allows any alignment, which is needed because a record's pixels start
    // 18 bytes in. With one texel the upper half stays zero and is not written back.
    uint64_t texels = 0;
    std::memcpy(&texels, from, Bytes);
    texels = SwapRedAndBlue(texels);
    std::memcpy(to, &texels, Bytes);
}

// Copies one row of texels with red and blue swapped.
void CopyRowSwapped(const uint8_t* from, uint8_t* to, int texels) {
    const size_t rowBytes = static_cast<size_t>(texels) * 4;
    size_t i = 0;
    for (; i + 8 <= rowBytes; i += 8) {
        CopySwapped<8>(from + i, to + i);
    }
    // A row is a multiple of 4 bytes, so an odd width leaves exactly one texel: 5 texels are 20
    // bytes, two steps of 8 and one of 4.
    if (i < rowBytes) {
        CopySwapped<4>(from + i, to + i);
    }
}
} // namespace

// Only the size and depth fields of the header are written; the other header bytes stay unset.
std::unique_ptr<uint8_t[]> MakeHandOverRecord(const uint8_t* rgba, int width, int height) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::unique_ptr<uint8_t[]> record(new (std::nothrow)
                                          uint8_t[rowBytes * height + kRecordHeaderBytes]);
    if (!record) {
        return record;
    }
    record[kRecordWidthOffset] = static_cast<uint8_t>(width & 0xFF);
    record[kRecordWidthOffset + 1] = static_cast<uint8_t>(width >> 8);
    record[kRecordHeightOffset] = static_cast<uint8_t>(height & 0xFF);
    record[kRecordHeightOffset + 1] = static_cast<uint8_t>(height >> 8);
    record[kRecordDepthOffset] = 32;
    for (int r = 0; r < height; ++r) {
        // Record row 0 takes the picture's last row, which makes the record bottom row first.
        CopyRowSwapped(rgba + rowBytes * (height - 1 - r),
                       record.get() + kRecordHeaderBytes + rowBytes * r, width);
    }
    return record;
}

std::unique_ptr<uint8_t[]> CopyHandOverRecord(const uint8_t* file, int width, int height) {
    // The file must hold at least this many bytes; anything after the pixels is left behind.
    const size_t bytes = static_cast<size_t>(width) * height * 4 + kRecordHeaderBytes;
    std::unique_ptr<uint8_t[]> record(new (std::nothrow) uint8_t[bytes]);
    if (record) {
        std::memcpy(record.get(), file, bytes);
    }
    return record;
}

int RecordWidth(const uint8_t* record) {
    // The shift binds tighter than the or: bytes 0x58 and 0x02 give 0x58 | 0x200, a width of 600.
    return record[kRecordWidthOffset] | record[kRecordWidthOffset + 1] << 8;
}

int RecordHeight(const uint8_t* record) {
    return record[kRecordHeightOffset] | record[kRecordHeightOffset + 1] << 8;
}

int TextureSide(int width, int height) {
    const int larger = width > height ? width : height;
    // Doubling from 4 stops at the first side that fits: 300 x 200 gives 512, while 128 x 128
    // stays at 128.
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
        // Needs rowTexels no smaller than the width; texels right of the picture and below it are
        // not touched.
        std::memcpy(buffer + static_cast<size_t>(rowTexels) * 4 * y,
                    record + kRecordHeaderBytes + rowBytes * (height - 1 - y), rowBytes);
    }
}

uint8_t* ConvertRecordInPlace(uint8_t* record) {
    const int width = RecordWidth(record);
    const int height = RecordHeight(record);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    uint8_t* pixels = record + kRecordHeaderBytes;
    // The spare row only speeds up the swap: without memory for it the rows are exchanged in
    // place, so this function cannot fail.
    std::unique_ptr<uint8_t[]> kept(new (std::nothrow) uint8_t[rowBytes]);
    // With an odd height the middle row is already in place: of 5 rows, 0 and 4 swap, 1 and 3
    // swap, and 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* upper = pixels + rowBytes * top;
        uint8_t* lower = pixels + rowBytes * bottom;
        if (kept) {
            std::memcpy(kept.get(), upper, rowBytes);
            std::memcpy(upper, lower, rowBytes);
            std::memcpy(lower, kept.get(), rowBytes);
        } else {
            std::swap_ranges(upper, upper + rowBytes, lower);
        }
    }
    // Points into the record, so the record must outlive its use.
    return pixels;
}
