// Reading a picture file into memory and decoding it into the hand-over record: the file's
// Truevision TGA header is checked in full before the decoder sees a single pixel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Largest picture side accepted; a larger picture is refused before anything is allocated.
constexpr int kMaxPictureSide = 4096;

// Largest picture file read: a 4096 x 4096 RLE picture in one-pixel raw packets, plus headers.
constexpr size_t kMaxPictureFileBytes = size_t{kMaxPictureSide} * kMaxPictureSide * 5 + (1 << 20);

// What the header check makes of a file.
enum class PictureCheck {
    Readable,    // a complete TGA picture of a side 1..kMaxPictureSide
    EmptyBounds, // a TGA header declaring a width or a height of 0
    Unreadable,  // not a TGA picture, a depth the decoder cannot read, too large, or truncated
};

// Reads the whole file into bytes; false when it cannot be opened or exceeds the size limit.
bool ReadPictureFile(const char* path, std::vector<uint8_t>& bytes);

// Checks the TGA header and that the pixel data the header announces is all in the file.
PictureCheck CheckPictureFile(const std::vector<uint8_t>& bytes);

// True when a checked file holds its pixels as the hand-over record does (uncompressed 32-bit true
// colour, no identification field or palette, bottom row first, each row left to right), so that
// its bytes are the record as they stand.
bool IsStoredAsRecord(const std::vector<uint8_t>& bytes);

// Why decoding a checked file failed.
enum class DecodeResult { Decoded, OutOfMemory, Failed };

// Decodes the file into width x height pixels of red, green, blue, alpha, top row first, alpha
// 255 when the file has none.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::unique_ptr<uint8_t, void (*)(void*)> pixels{nullptr, nullptr};
};
DecodeResult DecodePicture(const std::vector<uint8_t>& bytes, DecodedPicture& picture);
