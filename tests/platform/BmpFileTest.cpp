// The BMP writer: rows bottom-up, padded to four bytes, read back as the pixels written; a file
// that cannot be made is reported.
#include "platform/video/BmpFile.h"

#include "support/Replay.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(BmpFile, AnOddWidthPictureReadsBackPixelForPixel) {
    const std::string path = replay::MakeWorkDir("bmp-file") + "/odd.bmp";
    // 3 x 2: each row of 9 bytes is padded to 12; every pixel a different colour.
    const std::vector<uint8_t> rgba = {
        255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,  // red, green, blue
        10,  20, 30, 255, 200, 100, 50, 255, 1, 2, 254, 255}; // and three mixed ones
    ASSERT_TRUE(WriteBmpFile(path.c_str(), 3, 2, rgba.data()));
    EXPECT_EQ(std::filesystem::file_size(path), 54u + 2 * 12);
    const replay::Image read = replay::LoadPng(path);
    ASSERT_EQ(read.width, 3);
    ASSERT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, rgba);
}

TEST(BmpFile, AFileThatCannotBeMadeIsReported) {
    const uint8_t pixel[4] = {1, 2, 3, 255};
    EXPECT_FALSE(WriteBmpFile("/nonexistent-folder/frame.bmp", 1, 1, pixel));
    EXPECT_FALSE(WriteBmpFile("/tmp/never-written.bmp", 0, 1, pixel));
}

} // namespace
