// The hand-over record between decoding and the texture: an uncompressed 32-bit TGA image held in
// memory (blue-green-red-alpha pixels, bottom row first), and its rows turned upright for the
// texture, which takes them in the same blue-green-red-alpha order.
#pragma once
#include <cstdint>
#include <memory>

// Offset of the picture's width in the record's header (16 bits, least significant byte first).
constexpr int kRecordWidthOffset = 12;

// Offset of the picture's height in the record's header (16 bits, least significant byte first).
constexpr int kRecordHeightOffset = 14;

// Offset of the bits per pixel in the record's header (always 32).
constexpr int kRecordDepthOffset = 16;

// Offset of the first pixel in the record.
constexpr int kRecordHeaderBytes = 18;

// Packs top-row-first RGBA pixels into a new record; null when there is no memory for it.
std::unique_ptr<uint8_t[]> MakeHandOverRecord(const uint8_t* rgba, int width, int height);

// Copies the header and pixels of a file laid out as a record (see IsStoredAsRecord) into a new
// record; null when there is no memory for it.
std::unique_ptr<uint8_t[]> CopyHandOverRecord(const uint8_t* file, int width, int height);

// The picture width written in the record's header.
int RecordWidth(const uint8_t* record);

// The picture height written in the record's header.
int RecordHeight(const uint8_t* record);

// The power-of-two side of the square texture for a picture: at least 4, never below either side.
int TextureSide(int width, int height);

// Writes the record's picture upright into buffer (rowTexels texels of BGRA per row, already
// zeroed): texel (x, y) with y = 0 the top row.
void ConvertRecord(const uint8_t* record, uint8_t* buffer, int rowTexels);

// Turns the record's own rows upright (BGRA rows of the picture's width, texel (x, y) with y = 0
// the top row), and returns where they start: a texture at the picture's own size needs no second
// buffer.
uint8_t* ConvertRecordInPlace(uint8_t* record);
