// The hand-over record's layout, the texture side table and the upright conversion.
#include "graphics/HandOverRecord.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// A 3 x 2 picture, top row first, each pixel (x, y) as red 10x+y, green 100, blue 200, alpha 50+y.
std::vector<uint8_t> SmallPicture() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Each pixel differs from the others in red, and alpha tells the rows apart: (2, 1) is
            // 21, 100, 200, 51.
            rgba.insert(rgba.end(),
                        {static_cast<uint8_t>(10 * x + y), 100, 200, static_cast<uint8_t>(50 + y)});
        }
    }
    return rgba;
}
} // namespace

TEST(HandOverRecord, HeaderAndBottomRowFirstBlueGreenRedAlpha) {
    const std::vector<uint8_t> rgba = SmallPicture();
    auto record = MakeHandOverRecord(rgba.data(), 3, 2);
    ASSERT_TRUE(record);
    // Sizes take two bytes, low byte first, so 3 is stored as 3, 0.
    EXPECT_EQ(record[kRecordWidthOffset], 3);
    EXPECT_EQ(record[kRecordWidthOffset + 1], 0);
    EXPECT_EQ(record[kRecordHeightOffset], 2);
    EXPECT_EQ(record[kRecordHeightOffset + 1], 0);
    EXPECT_EQ(record[kRecordDepthOffset], 32);
    // Stored row 0 is the picture's bottom row (y = 1).
    const uint8_t* first = record.get() + 18;
    // Picture pixel (0, 1) in blue, green, red, alpha order: its red is 10 * 0 + 1 = 1 and its
    // alpha 50 + 1 = 51.
    EXPECT_EQ(first[0], 200);
    EXPECT_EQ(first[1], 100);
    EXPECT_EQ(first[2], 1);
    EXPECT_EQ(first[3], 51);
    // Past the 18 header bytes, one stored row of three pixels and two more pixels: this is
    // picture pixel (2, 0), with red 20 and alpha 50.
    const uint8_t* lastOfTopRow = record.get() + 18 + 3 * 4 + 2 * 4;
    EXPECT_EQ(lastOfTopRow[2], 20);
    EXPECT_EQ(lastOfTopRow[3], 50);
}

TEST(HandOverRecord, WideSizesUseBothHeaderBytes) {
    std::vector<uint8_t> rgba(size_t{300} * 1 * 4, 9);
    auto record = MakeHandOverRecord(rgba.data(), 300, 1);
    ASSERT_TRUE(record);
    // 300 is 1 * 256 + 44, so a reader that used only the low byte would return 44.
    EXPECT_EQ(RecordWidth(record.get()), 300);
    EXPECT_EQ(RecordHeight(record.get()), 1);
}

TEST(HandOverRecord, TextureSideTable) {
    // The side is the smallest power of two that holds the longer dimension, and at least 4: 5 x 2
    // gives 8, 257 x 10 gives 512 and 10 x 1025 gives 2048.
    const struct {
        int w, h, side;
    } cases[] = {{1, 1, 4},       {4, 4, 4},      {5, 2, 8},        {200, 250, 256},
                 {256, 256, 256}, {257, 10, 512}, {640, 480, 1024}, {10, 1025, 2048}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextureSide(c.w, c.h), c.side) << c.w << " x " << c.h;
    }
}

TEST(HandOverRecord, ConversionIsUprightAndLeavesPaddingAlone) {
    const std::vector<uint8_t> rgba = SmallPicture();
    auto record = MakeHandOverRecord(rgba.data(), 3, 2);
    ASSERT_TRUE(record);
    // A texture of four by four texels for a picture of three by two: column 3 and rows 2 and 3
    // are padding and must keep their zeros.
    std::vector<uint8_t> buffer(4 * 4 * 4, 0);
    ConvertRecord(record.get(), buffer.data(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint8_t* t = &buffer[(y * 4 + x) * 4];
            if (x < 3 && y < 2) {
                EXPECT_EQ(t[0], 200);
                EXPECT_EQ(t[1], 100);
                EXPECT_EQ(t[2], 10 * x + y);
                EXPECT_EQ(t[3], 50 + y);
            } else {
                // The OR of the four bytes is zero only when each of them is.
                EXPECT_EQ(t[0] | t[1] | t[2] | t[3], 0) << "texel " << x << "," << y;
            }
        }
    }
}

TEST(HandOverRecord, InPlaceConversionGivesBackThePictureItWasMadeFromInBlueGreenRedAlpha) {
    // Odd and even heights: the middle row of an odd picture stays where it is.
    for (const int height : {1, 2, 3, 4, 5}) {
        std::vector<uint8_t> rgba, bgra;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Red differs between any two pixels of a row or column, so a row left unswapped
                // or swapped twice cannot go unnoticed.
                const uint8_t red = static_cast<uint8_t>(10 * x + y);
                const uint8_t green = static_cast<uint8_t>(y);
                const uint8_t alpha = static_cast<uint8_t>(50 + x);
                rgba.insert(rgba.end(), {red, green, 200, alpha});
                bgra.insert(bgra.end(), {200, green, red, alpha});
            }
        }
        auto record = MakeHandOverRecord(rgba.data(), 3, height);
        ASSERT_TRUE(record);
        const uint8_t* pixels = ConvertRecordInPlace(record.get());
        // The result points into the record itself, just past the header, so the record must
        // outlive it.
        EXPECT_EQ(pixels, record.get() + kRecordHeaderBytes);
        EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + bgra.size()), bgra) << "height " << height;
    }
}
