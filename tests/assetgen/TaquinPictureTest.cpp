// Taquin's picture: each ninth carries a light bevel, so that the pieces read as tiles.
#include "Image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

Image Picture() {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath("gfx/taquin/taq1.tga")));
    return img;
}

double Lightness(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0; }

// Median over a ninth's width of how much lighter row ya is than row yb.
double MedianStep(const Image& img, int x0, int ya, int yb) {
    std::vector<double> steps;
    for (int x = x0 + 10; x < x0 + 90; ++x)
        steps.push_back(Lightness(img.At(x, ya)) - Lightness(img.At(x, yb)));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// Where two ninths meet, the one above is darker just above the join and the one below lighter
// just below it than a few pixels further in (medians, so that outlines crossing the join do
// not count). The picture's outer edges carry its frame instead.
TEST(TaquinPicture, EachNinthHasALightBevel) {
    const Image img = Picture();
    ASSERT_EQ(img.w, 300);
    for (int n = 0; n < 9; ++n) {
        const int x0 = n % 3 * 100, y0 = n / 3 * 100;
        if (n >= 3) {
            EXPECT_GT(MedianStep(img, x0, y0 + 1, y0 + 7), 15.0) << "top of ninth " << n;
        }
        if (n < 6) {
            EXPECT_LT(MedianStep(img, x0, y0 + 98, y0 + 94), -15.0) << "bottom of ninth " << n;
        }
    }
}

} // namespace
