// The hand-over record between decoding and the texture: an uncompressed 32-bit TGA image held in
// memory (width and height at bytes 12-15, depth at 16, blue-green-red-alpha pixels from 18 on,
// bottom row first), and its conversion into the square texture buffer.
#pragma once
#include <cstdint>
#include <memory>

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

// Writes the record's picture upright into buffer (rowTexels texels of RGBA per row, already
// zeroed): texel (x, y) with y = 0 the top row.
void ConvertRecord(const uint8_t* record, uint8_t* buffer, int rowTexels);

// Turns the record's own pixels upright into RGBA rows of the picture's width, texel (x, y) with
// y = 0 the top row, and returns where they start: a texture at the picture's own size needs no
// second buffer.
uint8_t* ConvertRecordInPlace(uint8_t* record);
