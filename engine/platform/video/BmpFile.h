// Uncompressed BMP files: written in a single pass over the pixels, with no compression, for the
// frames a benchmark marks its start and end with.
#pragma once
#include <cstdint>

// Writes the width x height RGBA picture (top row first) as a 24-bit BMP file; false when the file
// cannot be written.
bool WriteBmpFile(const char* path, int width, int height, const uint8_t* rgba);
