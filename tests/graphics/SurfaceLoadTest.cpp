// Loading pictures into textures: sizes, storage layouts, padding, alpha, wrapping, filtering,
// reloading, and rectangle textures.
#include "GLTestContext.h"
#include "graphics/PictureFile.h"
#include "graphics/Surface.h"
#include "platform/video/GLState.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The texels of the texture bound to target, read back from GL.
std::vector<uint8_t> TexelsOf(Surface& s) {
    // glGetTexImage reads whatever is bound to the target, so s has to be bound first.
    s.Bind();
    // Four bytes a texel keep each row a multiple of four bytes, so GL's default pack alignment
    // adds no gap between rows, even at an odd width such as 201.
    std::vector<uint8_t> texels(static_cast<size_t>(s.textureWidth * s.textureHeight * 4));
    glGetTexImage(s.target, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

// Texel (x, y) of texels read by TexelsOf(s), y = 0 the top row.
Rgba TexelAt(const std::vector<uint8_t>& texels, const Surface& s, int x, int y) {
    // Rows are textureWidth texels long, padding included, not the picture's width: at width 256,
    // texel (10, 10) starts at byte (10 * 256 + 10) * 4 = 10280.
    const uint8_t* t =
        &texels[(static_cast<size_t>(y) * static_cast<size_t>(s.textureWidth) + x) * 4];
    return {t[0], t[1], t[2], t[3]};
}

// Leaves s bound, which matters wherever a test depends on which texture is current.
GLint TexParameter(Surface& s, GLenum name) {
    s.Bind();
    GLint value = 0;
    glGetTexParameteriv(s.target, name, &value);
    return value;
}

// What a 24-bit file should load as: its colours, with alpha 255 because it stores none.
Rgba Opaque(Rgba p) { return {p.r, p.g, p.b, 255}; }

// A picture with partly transparent pixels: alpha 128 on the diagonal.
Rgba WithHalfAlpha(int x, int y) {
    Rgba p = Gradient(x, y);
    p.a = x == y ? 128 : 255;
    return p;
}
} // namespace

TEST(SurfaceLoad, TextureSizeTable) {
    // Where the GL offers textures of any size, a picture keeps of the power-of-two square only
    // the transparent column and row along its right and bottom edges.
    const struct {
        // side is the smallest power of two, at least 4, that holds both w and h. A fitted size is
        // one more than the picture's, but no more than side: 200 gives 201, while 64 in a square
        // of 64 stays 64.
        int w, h, side, fittedW, fittedH;
    } cases[] = {{1, 1, 4, 2, 2},           {4, 4, 4, 4, 4},         {200, 250, 256, 201, 251},
                 {256, 256, 256, 256, 256}, {257, 10, 512, 258, 11}, {640, 480, 1024, 641, 481},
                 {64, 20, 64, 64, 21}};
    // The setting is global to the tests, so the value found here is put back at the end.
    const bool probed = AreNonPowerOfTwoTexturesUsed();
    for (const bool anySize : {false, true}) {
        SetNonPowerOfTwoTextureUse(anySize);
        for (const auto& c : cases) {
            Surface s;
            const std::string path = WritePicture("size.tga", c.w, c.h, Gradient);
            ASSERT_TRUE(s.Load(path.c_str())) << c.w << " x " << c.h;
            const int wantW = anySize ? c.fittedW : c.side;
            const int wantH = anySize ? c.fittedH : c.side;
            EXPECT_EQ(s.GetWidth(), c.w);
            EXPECT_EQ(s.GetHeight(), c.h);
            EXPECT_EQ(s.textureWidth, wantW) << c.w << " x " << c.h << " any size " << anySize;
            EXPECT_EQ(s.textureHeight, wantH) << c.w << " x " << c.h << " any size " << anySize;
            EXPECT_EQ(s.target, static_cast<uint32_t>(GL_TEXTURE_2D));
            // GL is asked as well as the Surface, since the sizes it records could differ from the
            // storage really allocated.
            GLint glWidth = 0, glHeight = 0, format = 0;
            s.Bind();
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &glWidth);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &glHeight);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            EXPECT_EQ(glWidth, wantW);
            EXPECT_EQ(glHeight, wantH);
            EXPECT_EQ(format, GL_RGBA);
            // GL holds an error until it is read, so this covers the load as well as the queries
            // above.
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }
    SetNonPowerOfTwoTextureUse(probed);
    EXPECT_TRUE(TakeMessages().empty());
}

// The same 200 x 250 picture is stored as 201 x 251 when it does not repeat; with repeat on it
// gets the full 256 square, although any size is allowed.
TEST(SurfaceLoad, RepeatedPicturesKeepTheWholeSquare) {
    const bool probed = AreNonPowerOfTwoTexturesUsed();
    SetNonPowerOfTwoTextureUse(true);
    Surface s;
    // Must come before Load, which is where the repeat setting is picked up.
    s.SetRepeat(true);
    const std::string path = WritePicture("tile.tga", 200, 250, Gradient);
    ASSERT_TRUE(s.Load(path.c_str()));
    // The storage size was settled by Load, so the setting can go back before the checks.
    SetNonPowerOfTwoTextureUse(probed);
    EXPECT_EQ(s.textureWidth, 256);
    EXPECT_EQ(s.textureHeight, 256);
    const std::vector<uint8_t> texels = TexelsOf(s);
    // Column 220 lies beyond the picture's 200 columns and so is padding; (199, 249) is the
    // picture's last pixel, right beside it.
    EXPECT_EQ(TexelAt(texels, s, 220, 100), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(TexelAt(texels, s, 199, 249), Gradient(199, 249));
}

TEST(SurfaceLoad, PictureUprightAtTopLeftWithTransparentPaddingAndAlphaKept) {
    const bool probed = AreNonPowerOfTwoTexturesUsed();
    for (const bool anySize : {false, true}) {
        SetNonPowerOfTwoTextureUse(anySize);
        Surface s;
        const std::string path = WritePicture("alpha.tga", 200, 250, WithHalfAlpha);
        ASSERT_TRUE(s.Load(path.c_str()));
        const std::vector<uint8_t> texels = TexelsOf(s);
        size_t wrong = 0;
        for (int y = 0; y < s.textureHeight; ++y) {
            for (int x = 0; x < s.textureWidth; ++x) {
                const Rgba want = (x < 200 && y < 250) ? WithHalfAlpha(x, y) : Rgba{0, 0, 0, 0};
                // Mismatches are counted, so a broken load gives one failure with a number rather
                // than up to 65536 of them.
                wrong += !(TexelAt(texels, s, x, y) == want);
            }
        }
        EXPECT_EQ(wrong, 0u) << "any size " << anySize;
        // (10, 10) is on the diagonal, so this shows at a glance whether partial alpha survived.
        EXPECT_EQ(TexelAt(texels, s, 10, 10).a, 128);
    }
    SetNonPowerOfTwoTextureUse(probed);
}

TEST(SurfaceLoad, EveryStorageLayoutGivesTheSameTexels) {
    // Runs of equal pixels, so that the RLE files hold repeat packets as well as raw ones.
    const PixelFunction picture = [](int x, int y) {
        // Red changes every three columns and alpha at column 5, so a row splits into runs of 3,
        // 2, 1 and 3 pixels: three repeat packets and one raw one. Red falls from 40 to 0 at a
        // row's end, so no run crosses into the next row.
        return Rgba{static_cast<uint8_t>(x / 3 * 20), static_cast<uint8_t>(y * 30), 5,
                    static_cast<uint8_t>(x < 5 ? 255 : 90)};
    };
    // At 24 bits a row of 9 pixels takes 27 bytes, so a reader that expects rows padded to four
    // bytes would drift from the second row on.
    const TgaLayout layouts[] = {{32, false, false}, {32, false, true},  {32, true, false},
                                 {32, true, true},   {24, false, false}, {24, true, true}};
    for (const TgaLayout& layout : layouts) {
        Surface s;
        const std::string path = WriteFixture("layout.tga", EncodeTga(9, 7, picture, layout));
        ASSERT_TRUE(s.Load(path.c_str()));
        const std::vector<uint8_t> texels = TexelsOf(s);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) {
                const Rgba want = layout.bits == 24 ? Opaque(picture(x, y)) : picture(x, y);
                ASSERT_EQ(TexelAt(texels, s, x, y), want)
                    << "bits " << layout.bits << " rle " << layout.rle << " top "
                    << layout.topOrigin << " at " << x << "," << y;
            }
        }
    }
}

TEST(SurfaceLoad, OnlyAnUncompressedBottomUpThirtyTwoBitFileIsTakenAsItStands) {
    const PixelFunction picture = [](int x, int y) { return Gradient(x, y); };
    // The first case is the accepted layout; each of the others changes one property of it.
    const struct {
        TgaLayout layout;
        bool asItStands;
    } cases[] = {{{32, false, false}, true},
                 {{32, false, true}, false},
                 {{32, true, false}, false},
                 {{24, false, false}, false}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> file = EncodeTga(5, 3, picture, c.layout);
        EXPECT_EQ(IsStoredAsRecord(file), c.asItStands)
            << "bits " << c.layout.bits << " rle " << c.layout.rle << " top " << c.layout.topOrigin;
    }
    std::vector<uint8_t> withId = EncodeTga(5, 3, picture);
    // Byte 0 of a TGA header is the length of an ID field that follows the 18-byte header. With
    // one such byte inserted, the pixels start at byte 19 instead of 18.
    withId[0] = 1;
    withId.insert(withId.begin() + 18, 7);
    EXPECT_FALSE(IsStoredAsRecord(withId));
    std::vector<uint8_t> cut = EncodeTga(5, 3, picture);
    // The full file is 18 + 5 * 3 * 4 = 78 bytes; one byte short is enough to be refused.
    cut.pop_back();
    EXPECT_FALSE(IsStoredAsRecord(cut));
}

TEST(SurfaceLoad, RepeatTakesEffectAtTheNextLoadAndClampIsToTheEdge) {
    const std::string path = WritePicture("wrap.tga", 8, 8, Gradient);
    Surface s;
    ASSERT_TRUE(s.Load(path.c_str()));
    EXPECT_EQ(TexParameter(s, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(TexParameter(s, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    s.SetRepeat(true);
    // The texture already loaded keeps its clamping; only the second Load below applies the
    // repeat.
    EXPECT_EQ(TexParameter(s, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    ASSERT_TRUE(s.Load(path.c_str()));
    EXPECT_EQ(TexParameter(s, GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(TexParameter(s, GL_TEXTURE_WRAP_T), GL_REPEAT);
}

TEST(SurfaceLoad, FilteringModeGoesToNewTexturesAndToTheOneBoundNow) {
    const std::string path = WritePicture("filter.tga", 8, 8, Gradient);
    // Both of the first two textures have to start as nearest, or the change below would not show.
    SetTextureFiltering(false);
    Surface nearest, bound;
    ASSERT_TRUE(nearest.Load(path.c_str()));
    // Loaded last, so its texture is the one still bound when filtering is switched on. Binding
    // anything between these two steps, even through TexParameter, would change which texture is
    // updated.
    ASSERT_TRUE(bound.Load(path.c_str()));
    SetTextureFiltering(true);
    Surface linear;
    ASSERT_TRUE(linear.Load(path.c_str()));
    EXPECT_EQ(TexParameter(linear, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(linear, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(bound, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // This texture was not bound at the switch, so it keeps the mode it was loaded with.
    EXPECT_EQ(TexParameter(nearest, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(TexParameter(nearest, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    SetTextureFiltering(false);
}

TEST(SurfaceLoad, SecondLoadReplacesTheFirstTexture) {
    // The two pictures differ in width, height and colour, so anything left over from the first
    // would show.
    const std::string red = WritePicture("red.tga", 20, 10, [](int, int) {
        return Rgba{255, 0, 0, 255};
    });
    const std::string blue = WritePicture("blue.tga", 5, 40, [](int, int) {
        return Rgba{0, 0, 255, 255};
    });
    Surface s;
    ASSERT_TRUE(s.Load(red.c_str()));
    const uint32_t first = s.textureName;
    ASSERT_TRUE(s.Load(blue.c_str()));
    EXPECT_EQ(s.GetWidth(), 5);
    EXPECT_EQ(s.GetHeight(), 40);
    // Height 40 is stored as 41 rows where any size is allowed, else in the 64 square.
    EXPECT_EQ(s.textureHeight, AreNonPowerOfTwoTexturesUsed() ? 41 : 64);
    // GL may hand the released name out again; if it did not, the name is gone.
    EXPECT_TRUE(s.textureName == first || !glIsTexture(first));
    const std::vector<uint8_t> texels = TexelsOf(s);
    EXPECT_EQ((Rgba{texels[0], texels[1], texels[2], texels[3]}), (Rgba{0, 0, 255, 255}));
}

TEST(SurfaceLoad, FailedSecondLoadLeavesTheSurfaceEmpty) {
    const std::string red = WritePicture("red.tga", 20, 10, [](int, int) {
        return Rgba{255, 0, 0, 255};
    });
    // Held by pointer so that the test can destroy the surface itself after the failed load.
    auto s = std::make_unique<Surface>();
    ASSERT_TRUE(s->Load(red.c_str()));
    const uint32_t first = s->textureName;
    // Drops earlier messages, so that the count below is of the failed load alone.
    TakeMessages();
    EXPECT_FALSE(s->Load("/nonexistent/picture.tga"));
    EXPECT_EQ(s->GetWidth(), 0);
    EXPECT_EQ(s->GetHeight(), 0);
    // The old texture is released even though no new one takes its place.
    EXPECT_FALSE(glIsTexture(first));
    EXPECT_EQ(TakeMessages().size(), 1u);
    // Destroying a surface whose texture is already gone must work too.
    s.reset();
}

TEST(SurfaceLoad, RectangleTexturesHoldThePictureAtItsOwnSize) {
    GameWindow& window = TestWindow();
    window.SetTextureRectangleUse(true);
    const std::string odd = WritePicture("rect.tga", 200, 250, Gradient);
    const std::string square = WritePicture("square.tga", 64, 64, Gradient);
    Surface rectangle, power;
    // The results are kept rather than asserted at once, so that rectangle use is switched off
    // again before a failure can leave the test.
    const bool loaded = rectangle.Load(odd.c_str()) && power.Load(square.c_str());
    window.SetTextureRectangleUse(false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(rectangle.target, kTextureRectangle);
    EXPECT_EQ(rectangle.textureWidth, 200);
    EXPECT_EQ(rectangle.textureHeight, 250);
    EXPECT_EQ(TexParameter(rectangle, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    // A picture whose sides are already powers of two stays an ordinary 2D texture, even with
    // rectangle use on.
    EXPECT_EQ(power.target, static_cast<uint32_t>(GL_TEXTURE_2D));
    EXPECT_EQ(power.textureWidth, 64);

    StartFrame();
    // Rectangle textures are addressed in texels, not from 0 to 1, so only drawing shows whether
    // the coordinates suit the target.
    rectangle.Blit(0, 0, 200, 250, 0, 0);
    const Frame frame;
    EXPECT_TRUE(Near(frame.At(3, 4), Gradient(3, 4)));
    EXPECT_TRUE(Near(frame.At(150, 220), Gradient(150, 220)));
    // With both targets enabled GL samples the rectangle one, so later tests need it off and 2D
    // texturing on.
    glDisable(kTextureRectangle);
    glEnable(GL_TEXTURE_2D);
}

TEST(SurfaceLoad, OpacityIsReadOverThePictureAtEveryStorageSize) {
    // One transparent texel at the start of the second row, which a wrong row length steps over.
    const PixelFunction oneHole = [](int x, int y) {
        return Rgba{10, 20, 30, static_cast<uint8_t>(x == 0 && y == 1 ? 0 : 255)};
    };
    const bool probed = AreNonPowerOfTwoTexturesUsed();
    for (const bool anySize : {false, true}) {
        // The 5 x 4 picture is stored as 6 x 5 or as 8 x 8, so its row length differs from the
        // texture's either way.
        SetNonPowerOfTwoTextureUse(anySize);
        Surface holed, whole;
        ASSERT_TRUE(holed.Load(WritePicture("holed.tga", 5, 4, oneHole).c_str()));
        ASSERT_TRUE(whole.Load(WritePicture("whole.tga", 5, 4, [](int x, int y) {
                                   return Opaque(Gradient(x, y));
                               }).c_str()));
        EXPECT_FALSE(holed.opaque) << "any size " << anySize;
        // The padding is transparent, so counting it in would make this picture seem not opaque.
        EXPECT_TRUE(whole.opaque) << "any size " << anySize;
    }
    SetNonPowerOfTwoTextureUse(probed);
}
