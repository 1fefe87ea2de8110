// The big arrow that points at SliceGame's board (drawn mirrored at (280, 185), under the target
// animal) and at Musical's answer line (drawn at (265, 270)): a broad head in the bottom rows,
// pointing straight down, beside the rocking target at every tilt, with a light rim.
#include "Colour.h"
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

Image Arrow() {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath("gfx/musicgame/musicfleche.tga")));
    return img;
}

bool Solid(const Image& img, int x, int y) { return img.Alpha(x, y) >= 128; }

// The first and last solid pixel of a row (last < first when the row is empty).
struct Span {
    int first, last;
    int Width() const { return last >= first ? last - first + 1 : 0; }
    double Middle() const { return (first + last) / 2.0; }
};

std::vector<Span> Spans(const Image& img) {
    std::vector<Span> spans(img.h, Span{img.w, -1});
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (Solid(img, x, y))
                spans[y] = {std::min(spans[y].first, x), std::max(spans[y].last, x)};
    return spans;
}

int Widest(const std::vector<Span>& spans) {
    return std::max_element(spans.begin(), spans.end(),
                            [](const Span& a, const Span& b) { return a.Width() < b.Width(); })
        ->Width();
}

// The head: the rows from the first one at least 60 % as wide as the widest down to the tip.
std::vector<int> HeadRows(const std::vector<Span>& spans) {
    const int widest = Widest(spans);
    std::vector<int> rows;
    for (int y = 0; y < static_cast<int>(spans.size()); ++y)
        if (spans[y].Width() > 0 && (spans[y].Width() >= 0.6 * widest || !rows.empty()))
            rows.push_back(y);
    return rows;
}

// The arrow's own axis: the middle of its widest row.
double Axis(const std::vector<Span>& spans) {
    const int widest = Widest(spans);
    for (const Span& r : spans)
        if (r.Width() == widest)
            return r.Middle();
    return -1;
}

// True when SliceGame's target animal, grown by `margin` pixels on every side, covers the arrow's
// pixel (x, y): the 200 x 250 picture at (295, 40) drawn at 0.6 of its size about its centre,
// turned by `degrees`, over the arrow that is mirrored at (280, 185).
bool UnderTarget(int x, int y, int width, double degrees, double margin) {
    const double sx = 280 + (width - 1 - x) + 0.5 - 395, sy = 185 + y + 0.5 - 165;
    const double a = degrees * M_PI / 180;
    const double u = sx * std::cos(a) + sy * std::sin(a), v = -sx * std::sin(a) + sy * std::cos(a);
    return std::abs(u) <= 0.6 * 100 + margin && std::abs(v) <= 0.6 * 125 + margin;
}

TEST(BoardArrow, TheHeadIsBroadAndInTheBottomRows) {
    const Image img = Arrow();
    ASSERT_EQ(img.w, 110);
    ASSERT_EQ(img.h, 70);
    const std::vector<Span> spans = Spans(img);
    EXPECT_GE(Widest(spans), 44) << "a broad head";
    const std::vector<int> head = HeadRows(spans);
    ASSERT_FALSE(head.empty());
    EXPECT_GE(head.front(), 46) << "the head sits in the bottom third of the box";
    // Every row of the head is centred on the arrow's axis, down to a narrow tip near the bottom.
    const double axis = Axis(spans);
    for (int y : head)
        EXPECT_NEAR(spans[y].Middle(), axis, 1) << "row " << y;
    const int tip = head.back();
    EXPECT_GE(tip, img.h - 5);
    EXPECT_LE(spans[tip].Width(), 10) << "it points straight down";
}

// No pixel of the head comes within 2 pixels of the target, at rest or turned by up to 20
// degrees either way; only the shaft may slip under it.
TEST(BoardArrow, TheHeadClearsTheRockingTarget) {
    const Image img = Arrow();
    const std::vector<int> head = HeadRows(Spans(img));
    ASSERT_FALSE(head.empty());
    int worst = 0;
    double worstDegrees = 0;
    for (int tenths = -200; tenths <= 200; ++tenths) {
        const double degrees = tenths / 10.0;
        int covered = 0;
        for (int y : head)
            for (int x = 0; x < img.w; ++x)
                covered += Solid(img, x, y) && UnderTarget(x, y, img.w, degrees, 2);
        if (covered > worst)
            worst = covered, worstDegrees = degrees;
    }
    EXPECT_EQ(worst, 0) << "pixels of the head under the target turned by " << worstDegrees
                        << " degrees";
}

// In Musical the tip points into the current piece of the answer line, centred on x = 320.
TEST(BoardArrow, InMusicalTheTipPointsIntoTheCurrentPiece) {
    const std::vector<Span> spans = Spans(Arrow());
    const std::vector<int> head = HeadRows(spans);
    ASSERT_FALSE(head.empty());
    EXPECT_NEAR(265 + spans[head.back()].Middle(), 320, 40);
}

// The arrow's edge is light, so that it stands out from the target and the backgrounds alike.
TEST(BoardArrow, TheArrowHasALightRim) {
    const Image img = Arrow();
    int edge = 0, light = 0;
    for (int y = 1; y + 1 < img.h; ++y)
        for (int x = 1; x + 1 < img.w; ++x) {
            if (!Solid(img, x, y))
                continue;
            if (Solid(img, x - 1, y) && Solid(img, x + 1, y) && Solid(img, x, y - 1) &&
                Solid(img, x, y + 1))
                continue;
            ++edge;
            light += PixelLuminance(img, x, y) > 0.6;
        }
    ASSERT_GT(edge, 0);
    EXPECT_GE(light, 0.9 * edge);
}

} // namespace
