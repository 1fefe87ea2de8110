// Writing cairo image surfaces as 32-bit Truevision TGA files with straight alpha.
#include "Tga.h"

#include <cstdio>

// Converts a cairo image to straight-alpha bytes and stores them as a TGA. WriteTga takes the size
// from the surface, lets StraightRgba undo the premultiplication, then puts the header and the
// reordered pixels into one buffer and writes it in one go.
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which may exceed w * 4. Reading whole 32-bit words keeps
        // the shifts below right on either byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            const uint32_t c[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            for (int i = 0; i < 3; ++i) {
                // Rounded division by alpha: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha
                // 0 would divide by zero, so it gives black.
                const uint32_t v = a == 0 ? 0 : (c[i] * 255 + a / 2) / a;
                o[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

bool WriteTga(const std::string& path, cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const std::vector<uint8_t> rgba = StraightRgba(surface);
    uint8_t header[18] = {};
    header[2] = 2; // uncompressed true colour
    // Sizes are stored low byte first: 600 becomes 88, 2.
    header[12] = static_cast<uint8_t>(w & 255);
    header[13] = static_cast<uint8_t>(w >> 8);
    header[14] = static_cast<uint8_t>(h & 255);
    header[15] = static_cast<uint8_t>(h >> 8);
    header[16] = 32;
    header[17] = 0x08; // 8 alpha bits, rows stored from the bottom up (the format's default)
    std::vector<uint8_t> bytes(header, header + 18);
    bytes.reserve(18 + rgba.size());
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t* row = &rgba[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            // TGA pixels are ordered blue, green, red, alpha.
            bytes.push_back(row[4 * x + 2]);
            bytes.push_back(row[4 * x + 1]);
            bytes.push_back(row[4 * x]);
            bytes.push_back(row[4 * x + 3]);
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs first, so the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}
