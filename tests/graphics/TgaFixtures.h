// Small TGA pictures the graphics tests write themselves: a pixel function, stored uncompressed
// or run-length encoded, 24 or 32 bits, from either origin.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The picture's pixel at column x, row y (0 = top).
using PixelFunction = std::function<Rgba(int x, int y)>;

// How a fixture is stored.
struct TgaLayout {
    int bits = 32;          // 24 or 32
    bool rle = false;       // run-length encoded (type 10) or not (type 2)
    bool topOrigin = false; // first stored row is the top row
};

// The bytes of a TGA file of the picture.
std::vector<uint8_t> EncodeTga(int width, int height, const PixelFunction& pixel,
                               const TgaLayout& layout = {});

// A raw 18-byte TGA header: image type, width, height, bits per pixel.
std::vector<uint8_t> TgaHeader(int imageType, int width, int height, int bits);

// Writes bytes to a file of that name in the tests' scratch folder and returns its path.
std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes);

// Writes the picture as a 32-bit uncompressed TGA fixture and returns its path.
std::string WritePicture(const std::string& name, int width, int height,
                         const PixelFunction& pixel);

// A gradient in which every pixel of a picture up to 256 x 256 has its own red-green pair.
Rgba Gradient(int x, int y);
