// Pixels drawn by the blits, sprites, tiled backgrounds, flat rectangles and the view, read back
// from the 640 x 480 frame. Where a drawn rectangle's edge falls, the software rasterizer may
// round either way: pixels within one pixel of an edge are not checked.
#include "GLTestContext.h"
#include "graphics/Surface.h"
#include "platform/video/GLState.h"
#include "platform/video/TileProgram.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {
// StartFrame clears to this colour, so it is what WrongPixels expects outside a drawn rectangle
// unless a test names another background.
constexpr Rgba kBlack{0, 0, 0, 255};

// Counts the pixels of the frame unlike the expected ones: the picture inside [x0, x1) x [y0, y1),
// the background outside; colours may differ by tolerance; edge pixels are skipped.
int WrongPixels(const Frame& frame, int x0, int y0, int x1, int y1, const PixelFunction& inside,
                Rgba outside = kBlack, int tolerance = 0) {
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // Each edge takes out two whole columns or rows of the frame, not just the stretch
            // beside the rectangle: x0 = 100 skips columns 99 and 100 at every y. Tests that care
            // about the outermost pixels check them on their own with Near.
            const bool nearEdge = (x >= x0 - 1 && x <= x0) || (x >= x1 - 1 && x <= x1) ||
                                  (y >= y0 - 1 && y <= y0) || (y >= y1 - 1 && y <= y1);
            if (nearEdge) {
                continue;
            }
            const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            // Near compares red, green and blue only, so a difference in the frame's alpha is not
            // counted.
            wrong += !Near(frame.At(x, y), in ? inside(x, y) : outside, tolerance);
        }
    }
    return wrong;
}

// A loaded picture of the given size and pixels; fails the test when it does not load.
std::unique_ptr<Surface> Picture(int w, int h, const PixelFunction& pixel, bool repeat = false) {
    // Every picture goes through the same file name, so it is loaded right after it is written. A
    // failed load is only an EXPECT: the test is marked as failed but still gets a surface to go
    // on with.
    auto s = std::make_unique<Surface>();
    s->SetRepeat(repeat);
    EXPECT_TRUE(s->Load(WritePicture("draw.tga", w, h, pixel).c_str()));
    return s;
}

std::array<float, 4> CurrentColour() {
    std::array<float, 4> c{};
    glGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
}

// All sixteen values are returned so that a test can compare the matrix before and after a draw
// with a plain ==.
std::array<float, 16> ModelView() {
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

GLint BlendSource() {
    GLint f = 0;
    glGetIntegerv(GL_BLEND_SRC, &f);
    return f;
}

// The current colour a sprite leaves behind, in the form CurrentColour returns.
const std::array<float, 4> kWhite{1, 1, 1, 1};
} // namespace

// Each case gives the source pixel for a position inside the picture; with flipH, position u = 0
// shows source column 199 and u = 199 shows column 0. The last case moves the rectangle to show
// that the position does not change which pixels are read.
TEST(Draw, BlitCoversItsRectangleWithEachFlip) {
    auto s = Picture(200, 250, Gradient);
    const struct {
        bool flipH, flipV;
        int16_t x, y;
        PixelFunction source; // source pixel shown at picture position (u, v)
    } cases[] = {
        {false, false, 0, 0, [](int u, int v) { return Gradient(u, v); }},
        {true, false, 0, 0, [](int u, int v) { return Gradient(199 - u, v); }},
        {false, true, 0, 0, [](int u, int v) { return Gradient(u, 249 - v); }},
        {true, true, 0, 0, [](int u, int v) { return Gradient(199 - u, 249 - v); }},
        {false, false, 300, 120, [](int u, int v) { return Gradient(u, v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flipH " << c.flipH << " flipV " << c.flipV << " at " << c.x << "," << c.y);
        StartFrame();
        s->Blit(0, 0, 200, 250, c.x, c.y, c.flipH, c.flipV);
        const Frame frame;
        // Turns a screen position into a picture position: for the case at (300, 120), screen
        // (310, 125) is picture (10, 5).
        const auto shown = [&](int x, int y) { return c.source(x - c.x, y - c.y); };
        EXPECT_EQ(WrongPixels(frame, c.x, c.y, c.x + 200, c.y + 250, shown), 0);
        // WrongPixels skips the edges, so the first and last pixels are checked here; together
        // they show that the picture is neither shifted nor cut by a pixel.
        EXPECT_TRUE(Near(frame.At(c.x, c.y), c.source(0, 0)));
        EXPECT_TRUE(Near(frame.At(c.x + 199, c.y + 249), c.source(199, 249)));
    }
}

TEST(Draw, BlitCopiesPartOfThePictureAndTruncatesItsSize) {
    auto s = Picture(200, 250, Gradient);
    StartFrame();
    // The third and fourth arguments are the source's right and bottom edges, not its size: 65 -
    // 20 = 45 columns and 40 - 30 = 10 rows, drawn from (100, 50) to (145, 60).
    s->Blit(20, 30, 65, 40, 100, 50);
    const auto shown = [](int x, int y) { return Gradient(x - 100 + 20, y - 50 + 30); };
    EXPECT_EQ(WrongPixels(Frame(), 100, 50, 145, 60, shown), 0);
    // A 45.7 by 10.9 rectangle draws 45 by 10 pixels.
    auto white = Picture(64, 64, [](int, int) { return Rgba{255, 255, 255, 255}; });
    StartFrame();
    white->Blit(0.0f, 0.0f, 45.7f, 10.9f, 100, 50);
    const Frame frame;
    EXPECT_EQ(WrongPixels(frame, 100, 50, 145, 60,
                          [](int, int) {
                              return Rgba{255, 255, 255, 255};
                          }),
              0);
    // Column 144 and row 59 are the last ones drawn. Without the truncation the right edge would
    // lie at 145.7 and the bottom at 60.9, past the centres of column 145 and row 60, and both
    // would turn white.
    EXPECT_TRUE(Near(frame.At(144, 59), Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(frame.At(145, 55), kBlack));
    EXPECT_TRUE(Near(frame.At(120, 60), kBlack));
}

// With angle 0, scale 1 and alpha 1 the two frames must match byte for byte, with no tolerance.
// The loop flips one direction at a time: vertically first, then horizontally.
TEST(Draw, PlainSpriteEqualsBlit) {
    auto s = Picture(200, 250, Gradient);
    for (const bool flip : {false, true}) {
        StartFrame();
        s->Blit(10, 20, 150, 200, 33, 44, flip, !flip);
        const Frame blitted;
        StartFrame();
        s->DrawSprite(10, 20, 150, 200, 33, 44, 0, 1, 1, flip, !flip);
        const Frame drawn;
        EXPECT_TRUE(blitted == drawn);
        EXPECT_EQ(CurrentColour(), kWhite);
    }
}

TEST(Draw, SpriteWithNoScaleOrNoAlphaDrawsNothingAndKeepsTheColour) {
    auto s = Picture(64, 64, Gradient);
    // Zero scale, zero alpha and negative alpha each have to stop the draw on their own; the last
    // case shows that a larger scale does not make up for zero alpha.
    const struct { float scale, alpha; } cases[] = {{0, 1}, {1, 0}, {1, -1}, {2, 0}};
    for (const auto& c : cases) {
        StartFrame();
        glColor4f(0.25f, 0.5f, 0.75f, 0.5f);
        s->DrawSprite(0, 0, 64, 64, 100, 100, 30, c.scale, c.alpha);
        // These fractions are exact in binary, so the colour read back can be compared without a
        // tolerance.
        const std::array<float, 4> expected{0.25f, 0.5f, 0.75f, 0.5f};
        EXPECT_EQ(CurrentColour(), expected) << c.scale << " " << c.alpha;
        // An empty rectangle has no inside, so Gradient is never asked and the whole frame, apart
        // from row 0 and column 0, must still be black.
        EXPECT_EQ(WrongPixels(Frame(), 0, 0, 0, 0, Gradient), 0);
    }
    // The tests share one context, so the colour is put back for whichever test runs next.
    glColor4f(1, 1, 1, 1);
}

TEST(Draw, SpriteScaleTwoDoublesAboutTheCentre) {
    // Neighbouring texels differ by 2 in red or green, which is why the check below allows 2: it
    // accepts the next texel but not the one after. At 100 pixels the largest value is 198, so
    // nothing wraps.
    const auto twice = [](int x, int y) { return Rgba{uint8_t(2 * x), uint8_t(2 * y), 77, 255}; };
    auto s = Picture(100, 100, twice);
    StartFrame();
    s->DrawSprite(0, 0, 100, 100, 100, 100, 0, 2, 1);
    const Frame frame;
    // Each picture pixel becomes two by two; a sample may land on the neighbouring texel.
    const auto shown = [&](int x, int y) { return twice((x - 50) / 2, (y - 50) / 2); };
    EXPECT_EQ(WrongPixels(frame, 50, 50, 250, 250, shown, kBlack, 2), 0);
}

TEST(Draw, SpriteAngleNinetyTurnsAQuarterCounterClockwise) {
    auto s = Picture(100, 100, Gradient);
    StartFrame();
    s->DrawSprite(0, 0, 100, 100, 100, 100, 90, 1, 1);
    const Frame frame;
    // The picture's top edge ends on the left, its top-right corner at the top-left.
    const auto shown = [](int x, int y) { return Gradient(199 - y, x - 100); };
    EXPECT_EQ(WrongPixels(frame, 100, 100, 200, 200, shown, kBlack, 1), 0);
    EXPECT_TRUE(Near(frame.At(101, 101), Gradient(98, 1), 1));
}

TEST(Draw, SpriteAlphaFadesThePictureAndLeavesTheColourWhite) {
    auto s = Picture(64, 64, [](int, int) { return Rgba{255, 255, 255, 255}; });
    StartFrame();
    s->DrawSprite(0, 0, 64, 64, 10, 10, 0, 1, 0.5f);
    const Frame frame;
    EXPECT_EQ(WrongPixels(
                  frame, 10, 10, 74, 74,
                  [](int, int) {
                      return Rgba{128, 128, 128, 255};
                  },
                  kBlack, 1),
              0);
    EXPECT_EQ(CurrentColour(), kWhite);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
}

TEST(Draw, LinearFilteringKeepsTheTopLeftPixelInItsOwnColour) {
    // Clamping to the edge, not to the border: a border colour must not bleed into the picture.
    StartFrame();
    // This has to follow StartFrame, which switches back to nearest filtering, and come before the
    // picture is loaded, because the setting applies to new textures.
    SetTextureFiltering(true);
    auto s = Picture(64, 64, [](int, int) { return Rgba{200, 100, 50, 255}; });
    s->DrawSprite(0, 0, 64, 64, 100, 100, 0, 2, 1);
    const Frame frame;
    const Rgba own{200, 100, 50, 255};
    // The sprite covers 68 to 196, so these are its top-left corner, a pixel on the top edge, one
    // on the left edge and the last pixel. The centre of pixel 68 falls at texel position 0.25,
    // where a quarter of the sample comes from beyond the edge; a black border there would pull
    // red from 200 down to 150 or less.
    EXPECT_TRUE(Near(frame.At(68, 68), own, 2));
    EXPECT_TRUE(Near(frame.At(100, 68), own, 2));
    EXPECT_TRUE(Near(frame.At(68, 100), own, 2));
    EXPECT_TRUE(Near(frame.At(195, 195), own, 2));
    SetTextureFiltering(false);
}

TEST(Draw, TiledBackgroundRepeatsTheTextureTurnedHalfRound) {
    auto s = Picture(64, 64, Gradient, true);
    // Four repeats over 256 pixels make each tile 64 pixels, one texel to a pixel. At angle 0,
    // column 64 shows texel 63, column 127 shows texel 0 and column 128 starts again at 63; at 180
    // degrees the texture stands upright.
    const struct {
        float angle;
        PixelFunction shown;
    } cases[] = {
        {0, [](int x, int y) { return Gradient(63 - (x - 64) % 64, 63 - (y - 32) % 64); }},
        {180, [](int x, int y) { return Gradient((x - 64) % 64, (y - 32) % 64); }},
    };
    for (const auto& c : cases) {
        StartFrame();
        // Here the third and fourth arguments are a width and a height, unlike Blit's: 64 + 256 =
        // 320 and 32 + 256 = 288.
        s->DrawTiledRotated(64, 32, 256, 256, 4, c.angle);
        const Frame frame;
        // Texel boundaries fall on pixel edges here; a sample may land on the neighbouring texel.
        EXPECT_EQ(WrongPixels(frame, 64, 32, 320, 288, c.shown, kBlack, 1), 0) << c.angle;
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    }
}

// The turning background's program puts on the screen what the fixed pipeline does, filtered, at
// any angle, to within the replays' two levels even on a tile of noise (its rounding of a sample
// falling almost on a texel's edge may differ); a colour other than opaque white still tints it.
TEST(Draw, TurningBackgroundShowsTheSameWithItsProgramAsWithTheFixedPipeline) {
    auto s = Picture(
        64, 64,
        [](int x, int y) {
            // Unsigned arithmetic wraps, so the hash is well defined. Neighbouring texels get
            // unrelated colours, so a sample taken slightly off its place shows up far beyond the
            // tolerance.
            const unsigned h = (x * 73856093u) ^ (y * 19349663u);
            return Rgba{static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
                        static_cast<uint8_t>(h >> 16), 255};
        },
        true);
    SetTextureFiltering(true);
    const auto draw = [&](bool programmed, float angle, float grey) {
        SetTileProgramUse(programmed);
        StartFrame();
        // StartFrame has just switched filtering off, so it is switched on again for the draw.
        SetTextureFiltering(true);
        glColor4f(grey, grey, grey, 1);
        // The square's centre is (212, 212) and half its side is 512. The farthest screen corner,
        // (640, 480), is about 505 pixels away, so the square fills the frame at every angle and
        // no edge enters the comparison.
        s->DrawTiledRotated(-300, -300, 1024, 1024, 16, angle);
        glColor4f(1, 1, 1, 1);
        return Frame();
    };
    SetTileProgramUse(true);
    // Bounds far beyond the viewport, so that a refusal to draw cannot come from the quad missing
    // the screen.
    const TileQuad everywhere{-1e4f, 1e4f, -1e4f, 1e4f, {{1, 0, 0}, {0, 1, 0}}};
    // The program is built only once a frame with a background is on the screen: building it never
    // holds up the first screen's first frame.
    ForgetTileProgram();
    PrepareTileProgram();
    StartFrame();
    // Nothing has been drawn since ForgetTileProgram, so the first PrepareTileProgram must not
    // have built anything. This refused call comes between the two PrepareTileProgram calls, and
    // after the second one the same call must succeed.
    EXPECT_FALSE(DrawTileOverViewport(everywhere)) << "built before any background was drawn";
    PrepareTileProgram();
    // An ASSERT, because without the program the comparisons below could pass with the fixed
    // pipeline on both sides.
    ASSERT_TRUE(DrawTileOverViewport(everywhere)) << "the context offers the program";
    const auto unlike = [](const Frame& a, const Frame& b) {
        int count = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                count += !Near(a.At(x, y), b.At(x, y), 2);
            }
        }
        return count;
    };
    for (const float angle : {0.0f, 7.5f, 33.3f, 90.0f, 192.1f, 300.0f}) {
        const Frame white = draw(true, angle, 1);
        EXPECT_EQ(unlike(draw(false, angle, 1), white), 0) << "angle " << angle;
        const Frame grey = draw(true, angle, 0.5f);
        EXPECT_EQ(unlike(draw(false, angle, 0.5f), grey), 0) << "grey, angle " << angle;
        // Both ways of drawing could ignore the colour and still agree, so one pixel is also
        // checked against half its white value: 201 halves to 100, and the tolerance covers 100.5
        // being rounded up.
        const Rgba full = white.At(320, 240), half = grey.At(320, 240);
        const Rgba halved{static_cast<uint8_t>(full.r / 2), static_cast<uint8_t>(full.g / 2),
                          static_cast<uint8_t>(full.b / 2), 255};
        EXPECT_TRUE(Near(half, halved, 1)) << "angle " << angle;
    }
    // The last draw in the loop turned the program off and filtering on; both are put back for the
    // tests that follow.
    SetTileProgramUse(true);
    SetTextureFiltering(false);
}

TEST(Draw, TiledBackgroundIsOpaqueAndShowsThePaddingAsBlackBands) {
    auto s = Picture(
        48, 48,
        [](int, int) {
            return Rgba{255, 255, 255, 255};
        },
        true);
    StartFrame();
    // Blue beneath tells a band drawn in black from one that was not drawn at all.
    FillRect(0, 0, 640, 480, 0, 0, 1, 1);
    s->DrawTiledRotated(0, 0, 128, 128, 2, 0);
    const Frame frame;
    // Turned half round: screen column x shows texel column 63 - x % 64, padding from 48 on.
    EXPECT_TRUE(Near(frame.At(5, 30), kBlack));
    EXPECT_TRUE(Near(frame.At(30, 5), kBlack));
    EXPECT_TRUE(Near(frame.At(30, 30), Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(frame.At(200, 200), Rgba{0, 0, 255, 255}));
}

TEST(Draw, FillRectOpaqueAndTranslucent) {
    StartFrame();
    FillRect(100, 100, 300, 200, 1, 0, 0, 1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    FillRect(200, 150, 400, 250, 1, 1, 1, 0.3f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(CurrentColour(), kWhite);
    FillRect(10, 20, 11, 60, 0, 1, 0, 1);
    const Frame frame;
    EXPECT_TRUE(Near(frame.At(150, 120), Rgba{255, 0, 0, 255}));
    // In the overlap, white at 0.3 adds 76.5 to green and blue and leaves red at 255; over black
    // it gives 76.5 in all three channels. The tolerance takes either rounding.
    EXPECT_TRUE(Near(frame.At(250, 175), Rgba{255, 77, 77, 255}, 1));
    EXPECT_TRUE(Near(frame.At(350, 225), Rgba{77, 77, 77, 255}, 1));
    EXPECT_TRUE(Near(frame.At(150, 220), kBlack));
    // A one-pixel line.
    EXPECT_TRUE(Near(frame.At(10, 40), Rgba{0, 255, 0, 255}));
    // Columns 9 and 11 touch the line's edges and are left out, since the rasterizer may round
    // either way there.
    EXPECT_TRUE(Near(frame.At(8, 40), kBlack));
    EXPECT_TRUE(Near(frame.At(12, 40), kBlack));
}

// FillRect draws without a texture, and the second blit needs no new bind. If texturing came back
// only with a bind, that blit would be a flat rectangle, which the two Gradient pixels would
// reveal.
TEST(Draw, SurfaceDrawnAfterFillRectIsTexturedEvenWhenBoundLast) {
    auto s = Picture(100, 100, Gradient);
    StartFrame();
    s->Blit(0, 0, 100, 100, 0, 0);
    FillRect(200, 200, 210, 210, 1, 1, 1, 1);
    const uint32_t binds = GetTextureBindCount();
    s->Blit(0, 0, 100, 100, 300, 0);
    EXPECT_EQ(GetTextureBindCount(), binds);
    const Frame frame;
    EXPECT_TRUE(Near(frame.At(300 + 40, 60), Gradient(40, 60)));
    EXPECT_TRUE(Near(frame.At(300 + 90, 10), Gradient(90, 10)));
}

TEST(Draw, ConsecutiveDrawsOfOneSurfaceBindItOnce) {
    auto a = Picture(32, 32, Gradient);
    auto b = Picture(32, 32, Gradient);
    StartFrame();
    // Drawing b first makes sure that a is not already bound, so its first draw must cost exactly
    // one bind and its next two none.
    b->Blit(0, 0, 32, 32, 0, 0);
    const uint32_t before = GetTextureBindCount();
    a->Blit(0, 0, 32, 32, 0, 0);
    a->DrawSprite(0, 0, 32, 32, 40, 0, 45, 1.5f, 0.5f);
    a->DrawTiledRotated(0, 100, 64, 64, 2, 10);
    EXPECT_EQ(GetTextureBindCount(), before + 1);
    b->Blit(0, 0, 32, 32, 0, 0);
    EXPECT_EQ(GetTextureBindCount(), before + 2);
}

TEST(Draw, OperationsLeaveTheStateTheyDocument) {
    auto s = Picture(32, 32, Gradient);
    StartFrame();
    const std::array<float, 16> view = ModelView();
    // Grey shows the difference between the two draws: a blit leaves the current colour alone,
    // while a sprite ends by setting it to white.
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    s->Blit(0, 0, 32, 32, 5, 5);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(BlendSource(), GL_SRC_ALPHA);
    EXPECT_EQ(CurrentColour()[0], 0.5f);
    EXPECT_EQ(ModelView(), view);
    s->DrawSprite(0, 0, 32, 32, 5, 5, 33, 1.7f, 1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(CurrentColour(), kWhite);
    EXPECT_EQ(ModelView(), view);
    s->DrawTiledRotated(0, 0, 64, 64, 1, 20);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(ModelView(), view);
    // Starting from -1 means that a query which writes nothing cannot pass for program 0, the
    // fixed pipeline.
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);
    // Pictures drawn in opaque white take their colours as they are, and the colour multiplies
    // them again afterwards.
    GLint environment = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    EXPECT_EQ(environment, GL_MODULATE);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    FillRect(0, 0, 5, 5, 1, 0, 0, 0.5f);
    ResetView();
    // GL keeps an error until it is read, so this one check covers all the GL calls made above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Draw, BlitModulatedByTheCurrentColour) {
    auto s = Picture(32, 32, [](int, int) { return Rgba{255, 255, 255, 255}; });
    StartFrame();
    glColor4f(1, 0, 1, 1);
    s->Blit(0, 0, 32, 32, 0, 0);
    glColor4f(1, 1, 1, 1);
    EXPECT_TRUE(Near(Frame().At(16, 16), Rgba{255, 0, 255, 255}));
}

// SetDrawColor sets the colour that fades the next blits; a sprite sets it back to white.
TEST(Draw, SetDrawColorFadesTheNextBlitsUntilASpriteResetsIt) {
    auto s = Picture(32, 32, [](int, int) { return Rgba{255, 255, 255, 255}; });
    StartFrame();
    // Over black, half alpha gives 127.5 for both blits, which shows that the first blit does not
    // use the colour up. The sprite is not checked itself: it is there to reset the colour, so
    // that the blit at 300 comes out fully white.
    SetDrawColor(1, 1, 1, 0.5f);
    s->Blit(0, 0, 32, 32, 0, 0);
    s->Blit(0, 0, 32, 32, 100, 0);
    s->DrawSprite(0, 0, 32, 32, 200, 0, 0, 1, 0.25f);
    s->Blit(0, 0, 32, 32, 300, 0);
    const Frame frame;
    EXPECT_TRUE(Near(frame.At(16, 16), Rgba{128, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(frame.At(116, 16), Rgba{128, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(frame.At(316, 16), Rgba{255, 255, 255, 255}));
    EXPECT_EQ(CurrentColour(), kWhite);
}

TEST(Draw, ViewOffsetTurnAndClearing) {
    StartFrame();
    FillRect(0, 0, 10, 10, 1, 1, 1, 1);
    // ResetView must keep what is already drawn, so the white square has to survive it.
    ResetView();
    EXPECT_TRUE(Near(Frame().At(5, 5), Rgba{255, 255, 255, 255}));
    // The last argument says whether to clear; false keeps the earlier rectangles, so one frame
    // can show all the views. Each call replaces the view before it: the offset of 20 moves the
    // green square up to rows 80 to 90 but does not reach the red one, which the half turn about
    // (320, 240) takes to (630, 470)-(640, 480).
    SetView(0, 20, 0, 1, false);
    FillRect(100, 100, 110, 110, 0, 1, 0, 1);
    SetView(0, 0, 180, 1, false);
    FillRect(0, 0, 10, 10, 1, 0, 0, 1);
    SetView(0, 0, 0, 2, false);
    FillRect(310, 230, 320, 240, 0, 0, 1, 1);
    const Frame frame;
    EXPECT_TRUE(Near(frame.At(5, 5), Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(frame.At(105, 85), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame.At(105, 105), kBlack));
    EXPECT_TRUE(Near(frame.At(635, 475), Rgba{255, 0, 0, 255}));
    // Zoomed twice about the centre: (310, 230)-(320, 240) becomes (300, 220)-(320, 240).
    EXPECT_TRUE(Near(frame.At(302, 222), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(frame.At(298, 222), kBlack));
    SetClearColor(0, 0, 1, 1);
    // With true the frame is cleared to the colour set just before, and the white square at (5, 5)
    // gives way to blue.
    SetView(0, 0, 0, 1, true);
    EXPECT_TRUE(Near(Frame().At(5, 5), Rgba{0, 0, 255, 255}));
}

TEST(Draw, APictureWithEmptyAndOpaquePartsBlendsOverWhatLiesBeneathFadedOrNot) {
    // Empty columns on the left and rows at the bottom (in a red that must never show), an opaque
    // middle, a half-covered band and a hole inside the opaque part.
    const PixelFunction pixel = [](int x, int y) {
        if (x < 24 || y >= 80 || (x >= 60 && x < 64 && y >= 20 && y < 28)) {
            return Rgba{255, 0, 0, 0};
        }
        const Rgba colour = Gradient(x, y);
        return Rgba{colour.r, colour.g, colour.b, static_cast<uint8_t>(x >= 110 ? 128 : 255)};
    };
    auto s = Picture(128, 96, pixel);
    const Rgba beneath{0, 0, 255, 255};
    // The expected result of source-alpha blending, with the pixel's alpha multiplied by the fade.
    // An empty pixel has a = 0 and leaves the blue as it was; a half-covered one faded by 0.5 has
    // a = 0.251, so the blue beneath contributes 255 * 0.749 = 191.
    const auto blended = [&](int u, int v, float alpha) {
        const Rgba src = pixel(u, v);
        const float a = src.a / 255.0f * alpha;
        const auto mix = [&](uint8_t s, uint8_t d) {
            return static_cast<uint8_t>(std::lround(s * a + d * (1 - a)));
        };
        return Rgba{mix(src.r, beneath.r), mix(src.g, beneath.g), mix(src.b, beneath.b), 255};
    };
    const struct {
        const char* name;
        float alpha;
        std::function<void()> draw;
    } cases[] = {
        {"blit", 1, [&] { s->Blit(0, 0, 128, 96, 100, 50); }},
        {"sprite", 1, [&] { s->DrawSprite(0, 0, 128, 96, 100, 50, 0, 1, 1); }},
        {"faded sprite", 0.5f, [&] { s->DrawSprite(0, 0, 128, 96, 100, 50, 0, 1, 0.5f); }},
        {"blit faded by the colour", 0.25f,
         [&] {
             SetDrawColor(1, 1, 1, 0.25f);
             s->Blit(0, 0, 128, 96, 100, 50);
             // Blit does not reset the colour as a sprite does, so the fade is undone here before
             // anything else is drawn.
             SetDrawColor(1, 1, 1, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame();
        FillRect(0, 0, 640, 480, 0, 0, 1, 1);
        c.draw();
        const Frame frame;
        int wrong = 0;
        // Every pixel is compared, the edges included, since a mistake at the border of an empty
        // or opaque part would be only one pixel wide.
        for (int v = 0; v < 96; ++v) {
            for (int u = 0; u < 128; ++u) {
                wrong += !Near(frame.At(100 + u, 50 + v), blended(u, v, c.alpha), 1);
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(Near(frame.At(99, 60), beneath));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
    }
}
