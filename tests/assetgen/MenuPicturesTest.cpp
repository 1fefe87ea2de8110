// What the menu picture shows inside its parts: the title's mascot is smaller than any picture
// that starts a game, and Matching's silhouette sits wholly on its card.
#include "Image.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

Image Load(const std::string& file) {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath(file))) << file;
    return img;
}

bool Near(const uint8_t* p, const uint8_t* q, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - q[c]) > tolerance)
            return false;
    return true;
}

// Pixels at least half opaque in (l, t)-(r, b).
int OpaqueArea(const Image& img, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            n += img.Alpha(x, y) >= 128;
    return n;
}

// The title is the logo over a small mascot: what lies under the logo (y 100 down) covers less
// than any of the seven pictures that start a game, so that those are what a child presses.
TEST(MenuPictures, TitleMascotIsSmallerThanEveryGamePicture) {
    const Image menu = Load("gfx/maingames.tga");
    ASSERT_EQ(menu.w, 640);
    const int games[7][4] = {{300, 19, 450, 140},  {455, 6, 602, 153},   {205, 142, 420, 300},
                             {430, 155, 630, 275}, {290, 300, 450, 440}, {455, 280, 602, 420},
                             {111, 301, 272, 432}};
    const int mascot = OpaqueArea(menu, 0, 100, 200, 240);
    EXPECT_GT(mascot, 0) << "the mascot is there";
    for (const auto& g : games)
        EXPECT_LT(mascot, OpaqueArea(menu, g[0], g[1], g[2], g[3]))
            << "picture at (" << g[0] << ", " << g[1] << ")";
}

// Every pixel of the silhouette's flat fill (the colour of the silhouettes' sheet) in the
// Matching picture has only opaque pixels within 4 pixels: it is drawn on its card, never over
// the star field.
TEST(MenuPictures, MatchingSilhouetteStaysInsideItsCard) {
    const Image menu = Load("gfx/maingames.tga");
    const Image masks = Load("gfx/musicgame/animalsmask.tga");
    ASSERT_EQ(menu.w, 640);
    ASSERT_EQ(masks.w, 640);
    const uint8_t* fill = masks.At(4 * 128 + 64, 70); // inside the sheep's silhouette
    ASSERT_EQ(masks.Alpha(4 * 128 + 64, 70), 255);
    constexpr int kMargin = 4;
    int silhouette = 0, offCard = 0;
    for (int y = 297; y < 432; ++y) {
        for (int x = 111; x < 272; ++x) {
            if (menu.Alpha(x, y) != 255 || !Near(menu.At(x, y), fill, 6))
                continue;
            ++silhouette;
            bool onCard = true;
            for (int dy = -kMargin; dy <= kMargin; ++dy)
                for (int dx = -kMargin; dx <= kMargin; ++dx)
                    onCard &= menu.Alpha(x + dx, y + dy) == 255;
            offCard += !onCard;
        }
    }
    EXPECT_GT(silhouette, 1500) << "the silhouette is there";
    EXPECT_EQ(offCard, 0) << "silhouette pixels within " << kMargin << " px of the sky";
}

} // namespace
