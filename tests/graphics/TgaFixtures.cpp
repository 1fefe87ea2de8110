// Writing the graphics tests' TGA fixtures.
#include "TgaFixtures.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {
// TGA stores blue first and alpha last; at 24 bits the alpha is dropped.
void PutPixel(std::vector<uint8_t>& out, Rgba p, int bits) {
    out.push_back(p.b);
    out.push_back(p.g);
    out.push_back(p.r);
    if (bits == 32) {
        out.push_back(p.a);
    }
}

// A folder of this test process's own in the temporary folder, removed when the process ends
// (by the process that made it, never by a child it forked).
class Scratch {
  public:
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    Scratch()
        : owner(getpid()), path((std::filesystem::temp_directory_path() /
                                 ("pikoro-graphics-tests-" + std::to_string(owner)))
                                    .string()) {
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        if (getpid() == owner) {
            // The overload that takes an error code does not throw on a failed removal; an
            // exception leaving a destructor would end the program.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    // A copy's destructor would remove the folder while the other object still used it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& Path() const { return path; }

  private:
    // Must stay declared before path, whose initialiser reads it: members are initialised in
    // declaration order.
    pid_t owner;
    std::string path;
};

std::string ScratchFolder() {
    // Made on the first call and destroyed at normal process exit, so fixtures last across tests.
    static const Scratch folder;
    return folder.Path();
}
} // namespace

std::vector<uint8_t> TgaHeader(int imageType, int width, int height, int bits) {
    std::vector<uint8_t> h(18, 0);
    h[2] = static_cast<uint8_t>(imageType);
    // Sizes are stored low byte first: width 640 becomes 0x80, 0x02.
    h[12] = static_cast<uint8_t>(width & 0xFF);
    h[13] = static_cast<uint8_t>(width >> 8);
    h[14] = static_cast<uint8_t>(height & 0xFF);
    h[15] = static_cast<uint8_t>(height >> 8);
    h[16] = static_cast<uint8_t>(bits);
    return h;
}

std::vector<uint8_t> EncodeTga(int width, int height, const PixelFunction& pixel,
                               const TgaLayout& layout) {
    std::vector<uint8_t> out = TgaHeader(layout.rle ? 10 : 2, width, height, layout.bits);
    // The low four bits give the alpha depth and 0x20 marks a top origin, so a 32-bit top-down
    // file has 0x28.
    out[17] = static_cast<uint8_t>((layout.bits == 32 ? 8 : 0) | (layout.topOrigin ? 0x20 : 0));
    std::vector<Rgba> stored;
    for (int r = 0; r < height; ++r) {
        // pixel counts y from the top, so bottom-up files ask for the last row first: with height
        // 3, y runs 2, 1, 0.
        const int y = layout.topOrigin ? r : height - 1 - r;
        for (int x = 0; x < width; ++x) {
            stored.push_back(pixel(x, y));
        }
    }
    if (!layout.rle) {
        for (const Rgba& p : stored) {
            PutPixel(out, p, layout.bits);
        }
        return out;
    }
    // Runs of equal pixels become repeat packets, everything else raw packets of one pixel.
    for (size_t i = 0; i < stored.size();) {
        size_t run = 1;
        // A packet holds at most 128 pixels, as its length less one has seven bits. Alpha is
        // compared even when 24 bits are written, and a run may cross the end of a row.
        while (i + run < stored.size() && run < 128 && stored[i + run] == stored[i]) {
            ++run;
        }
        if (run > 1) {
            // The top bit marks a repeat packet: a run of 3 is written as 0x82, then the pixel
            // once.
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            PutPixel(out, stored[i], layout.bits);
            i += run;
        } else {
            // A zero byte heads a raw packet of one pixel.
            out.push_back(0);
            PutPixel(out, stored[i], layout.bits);
            ++i;
        }
    }
    return out;
}

std::string WriteFixture(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = ScratchFolder() + "/" + name;
    // Mode "wb" replaces an earlier fixture of the same name, so a test can reuse one name in a
    // loop.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        if (!bytes.empty()) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        }
        std::fclose(file);
    }
    return path;
}

std::string WritePicture(const std::string& name, int width, int height,
                         const PixelFunction& pixel) {
    return WriteFixture(name, EncodeTga(width, height, pixel));
}

// The casts wrap past 255: column 257 has the same red as column 1.
Rgba Gradient(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77, 255}; }
