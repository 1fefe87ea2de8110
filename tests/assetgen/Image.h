// A generated TGA picture read back for the tests, straight RGBA, rows from the top.
#pragma once

#include <cstdint>
#include <stb_image.h>
#include <string>
#include <vector>

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool Load(const std::string& path) {
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!data)
            return false;
        px.assign(data, data + static_cast<size_t>(w) * h * 4);
        stbi_image_free(data);
        return true;
    }
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
};

inline std::string GeneratedPath(const std::string& relative) {
    return std::string(PIKORO_GENERATED_DATA) + "/" + relative;
}
