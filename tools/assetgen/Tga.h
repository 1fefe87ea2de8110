// Writing cairo image surfaces as 32-bit Truevision TGA files with straight alpha.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

// Turns a premultiplied ARGB32 surface into straight-alpha RGBA bytes, rows from the top.
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface);

// Writes an uncompressed 32-bit TGA (bottom-up rows, 8 alpha bits); false on failure.
bool WriteTga(const std::string& path, cairo_surface_t* surface);
