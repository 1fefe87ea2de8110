// The TGA writer stores straight alpha: antialiased edges keep their colour, never darkened.
#include "Image.h"
#include "Tga.h"

#include <cairo.h>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Draws on a premultiplied Cairo surface, writes it out and reads it back, so a writer that
// skipped the division by alpha would show up as grey edges.
TEST(TgaWriter, WhiteShapeKeepsWhiteColourAtHalfAlpha) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // 6.3 is just over a full turn (about 6.283), so the circle closes; the fractional radius
    // helps leave partly covered pixels on its rim.
    cairo_arc(cr, 20, 15, 11.3, 0, 6.3);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string path = std::string(PIKORO_BUILD_DIR) + "/tga-writer-test.tga";
    ASSERT_TRUE(WriteTga(path, s));
    cairo_surface_destroy(s);

    Image img;
    ASSERT_TRUE(img.Load(path));
    std::remove(path.c_str());
    ASSERT_EQ(img.w, 40);
    ASSERT_EQ(img.h, 30);
    EXPECT_EQ(img.Alpha(20, 15), 255);
    EXPECT_EQ(img.Alpha(39, 29), 0);
    int edges = 0;
    for (int y = 0; y < 30; ++y) {
        // Starts at column 4 to pass over the orange square, whose alpha of about 128 would count
        // as an edge and fail on green.
        for (int x = 4; x < 40; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[3] > 20 && p[3] < 235) {
                ++edges;
                EXPECT_GE(p[0], 250) << x << "," << y;
                EXPECT_GE(p[1], 250) << x << "," << y;
                EXPECT_GE(p[2], 250) << x << "," << y;
            }
        }
    }
    EXPECT_GT(edges, 20) << "the circle has antialiased edges to check";
    // A half-transparent orange comes back as orange at half alpha, rows not flipped.
    const uint8_t* o = img.At(1, 1);
    // Premultiplied, this pixel is about (128, 64, 0, 128); green returns as 64 * 255 / 128, about
    // 128.
    EXPECT_NEAR(o[0], 255, 1);
    EXPECT_NEAR(o[1], 128, 2);
    EXPECT_EQ(o[2], 0);
    EXPECT_NEAR(o[3], 128, 1);
}

} // namespace
