// The launcher window's banner: a PNG of its own size, transparent round the figures.
#include "Image.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {
TEST(LauncherLogo, IsA380By140PngWithTheFiguresOnATransparentGround) {
    const std::string path = GeneratedPath("gfx/launcherlogo.png");
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << path;
    unsigned char signature[8] = {};
    ASSERT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(signature + 1), 3), "PNG");
    Image logo;
    ASSERT_TRUE(logo.Load(path));
    EXPECT_EQ(logo.w, 380);
    EXPECT_EQ(logo.h, 140);
    int opaque = 0;
    for (int y = 0; y < logo.h; ++y)
        for (int x = 0; x < logo.w; ++x)
            opaque += logo.Alpha(x, y) >= 128;
    // The dog, the name and the pig fill a good part of it; the corners stay clear.
    EXPECT_GT(opaque, logo.w * logo.h / 4);
    EXPECT_EQ(logo.Alpha(0, 0), 0);
    EXPECT_EQ(logo.Alpha(logo.w - 1, logo.h - 1), 0);
}
} // namespace
