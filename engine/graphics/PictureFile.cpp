// Reading a picture file into memory, checking its TGA header and decoding it with stb_image.
#include "graphics/PictureFile.h"
#include "graphics/HandOverRecord.h"

#include <cstdio>
#include <stb_image.h>
#include <string_view>

namespace {
// Little-endian 16-bit field of the TGA header.
int Field16(const std::vector<uint8_t>& bytes, size_t at) { return bytes[at] | bytes[at + 1] << 8; }

// Bytes of one stored pixel, palette index or palette entry of the given bit depth.
size_t BytesOfDepth(int bits) { return static_cast<size_t>(bits + 7) / 8; }

// True when the RLE packets from offset on hold `pixels` pixels of pixelBytes each within the
// file; a last packet may run past the picture, as the decoder stops at the last pixel.
bool RlePacketsComplete(const std::vector<uint8_t>& bytes, size_t offset, size_t pixels,
                        size_t pixelBytes) {
    size_t done = 0;
    while (done < pixels) {
        if (offset >= bytes.size()) {
            return false;
        }
        const uint8_t packet = bytes[offset++];
        const size_t count = 1 + (packet & 127);
        const size_t used = count < pixels - done ? count : pixels - done;
        const size_t stored = (packet & 128) ? pixelBytes : used * pixelBytes;
        if (bytes.size() - offset < stored) {
            return false;
        }
        offset += stored;
        done += used;
    }
    return true;
}
} // namespace

bool ReadPictureFile(const char* path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = size >= 0 && static_cast<unsigned long>(size) <= kMaxPictureFileBytes &&
         std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

PictureCheck CheckPictureFile(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 18) {
        return PictureCheck::Unreadable;
    }
    const int idLength = bytes[0];
    const int colourMapType = bytes[1];
    const int imageType = bytes[2];
    const int paletteStart = Field16(bytes, 3);
    const int paletteLength = Field16(bytes, 5);
    const int paletteBits = bytes[7];
    const int width = Field16(bytes, 12);
    const int height = Field16(bytes, 14);
    const int pixelBits = bytes[16];
    const bool indexed = colourMapType == 1;
    // Colour-mapped pictures are types 1 and 9; true-colour and grey ones 2, 3, 10 and 11.
    if (colourMapType > 1 || (indexed && imageType != 1 && imageType != 9) ||
        (!indexed && imageType != 2 && imageType != 3 && imageType != 10 && imageType != 11)) {
        return PictureCheck::Unreadable;
    }
    if (width == 0 || height == 0) {
        return PictureCheck::EmptyBounds;
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return PictureCheck::Unreadable;
    }
    int checkedWidth = 0, checkedHeight = 0, components = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &checkedWidth,
                               &checkedHeight, &components) ||
        checkedWidth != width || checkedHeight != height) {
        return PictureCheck::Unreadable;
    }
    // Where the pixels start, counted as the decoder reads: the identification field, then for a
    // colour-mapped picture the skipped first entries and the palette itself.
    size_t offset = 18 + static_cast<size_t>(idLength);
    if (indexed) {
        if (paletteLength == 0) {
            return PictureCheck::Unreadable;
        }
        offset += static_cast<size_t>(paletteStart) +
                  static_cast<size_t>(paletteLength) * BytesOfDepth(paletteBits);
    }
    const size_t pixels = static_cast<size_t>(width) * height;
    const size_t pixelBytes = BytesOfDepth(pixelBits);
    if (offset > bytes.size()) {
        return PictureCheck::Unreadable;
    }
    if (imageType >= 9) {
        return RlePacketsComplete(bytes, offset, pixels, pixelBytes) ? PictureCheck::Readable
                                                                     : PictureCheck::Unreadable;
    }
    return bytes.size() - offset >= pixels * pixelBytes ? PictureCheck::Readable
                                                        : PictureCheck::Unreadable;
}

bool IsStoredAsRecord(const std::vector<uint8_t>& bytes) {
    constexpr int kRightToLeft = 0x10;
    constexpr int kTopRowFirst = 0x20;
    return bytes.size() >= kRecordHeaderBytes && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 2 &&
           bytes[kRecordDepthOffset] == 32 &&
           (bytes[kRecordDepthOffset + 1] & (kRightToLeft | kTopRowFirst)) == 0 &&
           bytes.size() - kRecordHeaderBytes >=
               static_cast<size_t>(Field16(bytes, kRecordWidthOffset)) *
                   Field16(bytes, kRecordHeightOffset) * 4;
}

DecodeResult DecodePicture(const std::vector<uint8_t>& bytes, DecodedPicture& picture) {
    int components = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                            &picture.width, &picture.height, &components, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        return reason && std::string_view(reason) == "outofmem" ? DecodeResult::OutOfMemory
                                                                : DecodeResult::Failed;
    }
    picture.pixels = std::unique_ptr<uint8_t, void (*)(void*)>(pixels, stbi_image_free);
    return DecodeResult::Decoded;
}
