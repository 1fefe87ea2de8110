// Files that are not pictures, or hostile and truncated TGA files: each is refused with its
// message, leaves the surface empty and leaves it fit for the next load.
#include "GLTestContext.h"
#include "graphics/PictureFile.h"
#include "graphics/Surface.h"

#include <GL/gl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {
using Messages = std::vector<std::pair<std::string, std::string>>;

// The bytes of a literal, embedded zero bytes included.
template <size_t N> std::vector<uint8_t> Bytes(const char (&text)[N]) {
    // The array size N counts the terminating zero the compiler adds, so the copy stops one short
    // of it.
    return {text, text + N - 1};
}

// Works on its own copy, so the caller's bytes stay whole. `dropped` must not exceed the size, or
// the unsigned subtraction wraps and resize throws.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t dropped) {
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// The filler 0x55 is also a palette index, 85, when the header describes a colour-mapped picture.
std::vector<uint8_t> WithPixels(std::vector<uint8_t> header, size_t pixelBytes) {
    header.resize(header.size() + pixelBytes, 0x55);
    return header;
}

// The first channel steps by 37 (modulo 256) from one x to the next, so neighbours in a row
// differ. The last one, x ^ y, is 0 wherever x equals y.
Rgba Noise(int x, int y) {
    return {static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 11), 3,
            static_cast<uint8_t>(x ^ y)};
}

std::vector<uint8_t> Rle(int w, int h) { return EncodeTga(w, h, Noise, {32, true, false}); }

// A colour-mapped picture header: 8-bit indices into a palette of `entries` 24-bit colours.
std::vector<uint8_t> ColourMapped(int w, int h, int entries) {
    // Type 1 is a colour-mapped picture, and the 8 is the depth of an index, not of a colour.
    std::vector<uint8_t> bytes = TgaHeader(1, w, h, 8);
    // Says that a palette follows the header. The caller appends the palette and then the indices.
    bytes[1] = 1;
    // The entry count is stored low byte first: 256 entries give 0 here and 1 in the next byte.
    bytes[5] = static_cast<uint8_t>(entries & 0xFF);
    bytes[6] = static_cast<uint8_t>(entries >> 8);
    bytes[7] = 24;
    return bytes;
}

const char kMissingBody[] = "This picture file is missing. Reinstall Pikoro to put it back.";
const char kDamagedBody[] =
    "This picture file is damaged and cannot be read. Reinstall Pikoro to repair it.";

// The result holds exactly one message, so a load that tells nothing, or tells twice, fails the
// comparison. The path must be spelled as it was passed to Load.
Messages LoadFailure(const std::string& path, const char* body = kDamagedBody) {
    return {{body, "Impossible to load graphic file : " + path}};
}

// Holds no path, so two different files with empty bounds are expected to give equal messages.
const Messages kEmptyBounds = {{"error", "Impossible to create bitmap for file"}};
} // namespace

TEST(BadPicture, EachKindIsRefusedWithItsMessage) {
    // `emptyBounds` picks the expected message: a zero side has one of its own, the rest share the
    // damaged-file one. Sizes are chosen to isolate a cause: the 4097 x 1 picture brings all its
    // 4097 * 4 pixel bytes, so only its side is wrong, while the 256-entry palette would need 768
    // bytes and 16 follow.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool emptyBounds;
    } cases[] = {
        {"empty file", {}, false},
        {"text", Bytes("this is plainly not a picture file at all\n"), false},
        {"png signature", Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10"), false},
        {"header cut short", Cut(TgaHeader(2, 4, 4, 32), 3), false},
        {"huge declared size", WithPixels(TgaHeader(2, 5000, 5000, 32), 64), false},
        {"largest declared size", TgaHeader(10, 65535, 65535, 32), false},
        {"one past the side limit", WithPixels(TgaHeader(2, 4097, 1, 32), 4097 * 4), false},
        {"zero width", WithPixels(TgaHeader(2, 0, 16, 32), 64), true},
        {"zero height", WithPixels(TgaHeader(10, 16, 0, 24), 64), true},
        {"depth 12", WithPixels(TgaHeader(2, 4, 4, 12), 64), false},
        {"depth 64", WithPixels(TgaHeader(2, 4, 4, 64), 128), false},
        {"unknown image type", WithPixels(TgaHeader(7, 4, 4, 32), 64), false},
        {"short uncompressed pixels", Cut(EncodeTga(10, 10, Noise), 5), false},
        {"short run-length pixels", Cut(Rle(10, 10), 3), false},
        {"run-length packet without its pixel", Cut(Rle(10, 10), 4), false},
        {"identification field past the end",
         [] {
             auto b = TgaHeader(2, 2, 2, 32);
             // Byte 0 is the length of the identification field after the header: 255 bytes are
             // announced and 16 are there.
             b[0] = 255;
             return WithPixels(b, 16);
         }(),
         false},
        {"palette missing", WithPixels(ColourMapped(4, 4, 256), 16), false},
        {"empty palette", WithPixels(ColourMapped(4, 4, 0), 16), false},
    };
    const std::string good = WritePicture("good.tga", 3, 3, Noise);
    int fileNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own each: a file's failure is told once a run.
        const std::string path =
            WriteFixture("bad-" + std::to_string(++fileNumber) + ".tga", c.bytes);
        Surface s;
        // Drops messages left from earlier loads, so the comparison below sees only those of this
        // one.
        TakeMessages();
        EXPECT_FALSE(s.Load(path.c_str()));
        EXPECT_EQ(s.GetWidth(), 0);
        EXPECT_EQ(TakeMessages(), c.emptyBounds ? kEmptyBounds : LoadFailure(path));
        // The same surface is used again, to show that the refusal left nothing behind that spoils
        // a later load.
        EXPECT_TRUE(s.Load(good.c_str()));
        EXPECT_EQ(s.GetWidth(), 3);
    }
}

TEST(BadPicture, MissingFileNamesItsPath) {
    Surface s;
    TakeMessages();
    EXPECT_FALSE(s.Load("/nonexistent/gfx/arrow.tga"));
    EXPECT_EQ(s.GetWidth(), 0);
    EXPECT_EQ(TakeMessages(), LoadFailure("/nonexistent/gfx/arrow.tga", kMissingBody));
}

// A screen entered again and again loads its pictures each time: a missing or damaged file is
// told once a run, whichever way it fails, and every other file still gets its own alert.
TEST(BadPicture, EachFileIsToldOnceARunAndAnotherFileStillIs) {
    // `make` prepares a file of the given name and returns its path; `told` gives the messages
    // expected for that path. The missing kind writes nothing and only builds a path.
    const struct {
        const char* name;
        std::function<std::string(const std::string& name)> make; // the file's path
        std::function<Messages(const std::string& path)> told;
    } cases[] = {
        {"missing", [](const std::string& name) { return "/nonexistent/gfx/" + name; },
         [](const std::string& path) { return LoadFailure(path, kMissingBody); }},
        {"damaged",
         [](const std::string& name) { return WriteFixture(name, Bytes("\x01\x02garbage\xff")); },
         [](const std::string& path) { return LoadFailure(path); }},
        {"empty bounds",
         [](const std::string& name) {
             return WriteFixture(name, WithPixels(TgaHeader(2, 0, 16, 32), 64));
         },
         [](const std::string&) { return kEmptyBounds; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The names differ from those of the other tests, because a file already told about in
        // this run would be silent here.
        const std::string first = c.make(std::string(c.name) + "-first.tga");
        const std::string second = c.make(std::string(c.name) + "-second.tga");
        TakeMessages();
        for (int entry = 0; entry < 3; ++entry) {
            // A new surface for each entry: what has been told must be remembered outside the
            // surface.
            Surface s;
            EXPECT_FALSE(s.Load(first.c_str()));
            EXPECT_EQ(s.GetWidth(), 0);
            // Later entries still fail to load, but without a message.
            EXPECT_EQ(TakeMessages(), entry == 0 ? c.told(first) : Messages()) << entry;
        }
        Surface other;
        EXPECT_FALSE(other.Load(second.c_str()));
        // For empty bounds this text equals the first file's, so silence has to go by file and not
        // by message text.
        EXPECT_EQ(TakeMessages(), c.told(second));
    }
}

TEST(BadPicture, FileAboveTheSizeLimitIsNotRead) {
    // A sparse file: a valid header followed by more bytes than any picture may need.
    const std::string path = WriteFixture("oversized.tga", EncodeTga(4, 4, Noise));
    // One byte over the limit. The start of the file is still the 4 x 4 picture, so its length
    // alone is the reason for refusal.
    std::filesystem::resize_file(path, kMaxPictureFileBytes + 1);
    Surface s;
    TakeMessages();
    EXPECT_FALSE(s.Load(path.c_str()));
    EXPECT_EQ(TakeMessages(), LoadFailure(path));
    // Reached even when a check above fails, since EXPECT does not leave the test, so the large
    // file is not left behind.
    std::filesystem::remove(path);
}

TEST(BadPicture, ColourMappedAndGreyPicturesAreRead) {
    std::vector<uint8_t> mapped = ColourMapped(2, 2, 3);
    mapped[17] = 0x20; // top row first
    // Palette entries are stored blue, green, red.
    mapped.insert(mapped.end(), {0, 0, 255, 0, 255, 0, 255, 0, 0});
    // Indices follow the palette, row by row: red and green on top, blue and red below.
    mapped.insert(mapped.end(), {0, 1, 2, 0});
    // Type 3 is an uncompressed grey picture, here with one byte for each of its two pixels.
    std::vector<uint8_t> grey = TgaHeader(3, 2, 1, 8);
    grey.insert(grey.end(), {40, 200});
    Surface s;
    ASSERT_TRUE(s.Load(WriteFixture("mapped.tga", mapped).c_str()));
    s.Bind();
    // Room for a texture of up to 4 x 4 texels. glGetTexImage writes the whole level without
    // knowing the buffer's size, so a larger texture would overrun it.
    std::vector<uint8_t> texels(4 * 4 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ((Rgba{texels[0], texels[1], texels[2], texels[3]}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ((Rgba{texels[4], texels[5], texels[6], texels[7]}), (Rgba{0, 255, 0, 255}));
    // The second row starts one texture width further on, not one picture width, as the texture
    // may be wider than the picture.
    const size_t below = static_cast<size_t>(s.textureWidth) * 4;
    EXPECT_EQ((Rgba{texels[below], texels[below + 1], texels[below + 2], texels[below + 3]}),
              (Rgba{0, 0, 255, 255}));
    ASSERT_TRUE(s.Load(WriteFixture("grey.tga", grey).c_str()));
    // Reads whichever texture is bound after the load, so Load must leave this surface's own
    // bound.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The second grey pixel, 200, is spread over the three colours, with full alpha.
    EXPECT_EQ((Rgba{texels[4], texels[5], texels[6], texels[7]}), (Rgba{200, 200, 200, 255}));
}
