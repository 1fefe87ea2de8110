// The surface drawing operations: blits with flips, rotated and scaled sprites, and the rotating
// tiled background, each one immediate-mode quad in screen pixels.
#include "graphics/Surface.h"

#include "graphics/CoverMap.h"
#include "platform/video/GLState.h"
#include "platform/video/TileProgram.h"

#include <GL/gl.h>
#include <vector>

namespace {
// True when the rectangle's corners are whole texels.
bool IsWholeRect(float left, float top, float right, float bottom) {
    return left == static_cast<int>(left) && top == static_cast<int>(top) &&
           right == static_cast<int>(right) && bottom == static_cast<int>(bottom);
}

// Truncates toward zero to a 16-bit vertex coordinate.
int16_t Trunc16(float v) { return static_cast<int16_t>(static_cast<int>(v)); }

// True while GL's current colour is opaque white, which leaves the pictures drawn as they are.
bool IsColourOpaqueWhite() {
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[0] == 1 && colour[1] == 1 && colour[2] == 1 && colour[3] == 1;
}

// For the life of a draw, takes the texture's colours as they are when the current colour would
// leave them so: the multiplication by one is otherwise done for every pixel, a good part of the
// software renderer's work for a picture.
class TextureColoursAsTheyAre {
  public:
    explicit TextureColoursAsTheyAre(bool asTheyAre) : replaced(asTheyAre) {
        if (replaced) {
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        }
    }
    ~TextureColoursAsTheyAre() {
        if (replaced) {
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
    }
    TextureColoursAsTheyAre(const TextureColoursAsTheyAre&) = delete;
    TextureColoursAsTheyAre& operator=(const TextureColoursAsTheyAre&) = delete;

  private:
    bool replaced;
};

// True when the viewport is the screen, pixel for pixel, so that scissor boxes are screen pixels.
bool IsScreenViewport() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return viewport[0] == 0 && viewport[1] == 0 && viewport[2] == GetScreenWidth() &&
           viewport[3] == GetScreenHeight();
}

// OpenGL height of the screen row y, in 16-bit arithmetic.
int16_t ScreenToGLY(int16_t y) { return static_cast<int16_t>(GetScreenHeight() - y); }

// The vertices of one quad, top-left, bottom-left, bottom-right, top-right, with the source
// corners the flips choose for them.
void QuadVertices(const Surface& s, float left, float top, float right, float bottom, int x0,
                  int y0, int x1, int y1, bool flipH, bool flipV) {
    float sl = left, sr = right, tt = top, tb = bottom;
    if (s.target == GL_TEXTURE_2D) {
        sl /= s.textureWidth;
        sr /= s.textureWidth;
        tt /= s.textureHeight;
        tb /= s.textureHeight;
    }
    const float u0 = flipH ? sr : sl;
    const float u1 = flipH ? sl : sr;
    const float v0 = flipV ? tb : tt;
    const float v1 = flipV ? tt : tb;
    glTexCoord2f(u0, v0);
    glVertex3i(x0, y0, 0);
    glTexCoord2f(u0, v1);
    glVertex3i(x0, y1, 0);
    glTexCoord2f(u1, v1);
    glVertex3i(x1, y1, 0);
    glTexCoord2f(u1, v0);
    glVertex3i(x1, y0, 0);
}

void FlippedQuad(const Surface& s, float left, float top, float right, float bottom, int x0, int y0,
                 int x1, int y1, bool flipH, bool flipV) {
    glBegin(GL_QUADS);
    QuadVertices(s, left, top, right, bottom, x0, y0, x1, y1, flipH, flipV);
    glEnd();
}

// Draws the whole-texel source rectangle texel for pixel at (x, Y), Y the OpenGL row of its top,
// in the pieces of the surface's cover map: the empty cells, which blending over would leave as
// they are, are left out and, when the draw is opaque where the picture is, the opaque pieces are
// drawn without blending. False, with nothing drawn, when the surface blends otherwise or has no
// cover map for the rectangle.
bool DrawInPieces(Surface& s, float left, float top, float right, float bottom, int x, int Y,
                  bool opaqueDraw) {
    if (s.blendSource != GL_SRC_ALPHA || s.blendDest != GL_ONE_MINUS_SRC_ALPHA) {
        return false;
    }
    const std::vector<CoverPiece>* pieces =
        s.coverPieces.PiecesOf(s.cover, static_cast<int>(left), static_cast<int>(top),
                               static_cast<int>(right), static_cast<int>(bottom));
    if (!pieces) {
        return false;
    }
    const int dx = x - static_cast<int>(left);
    const int dy = Y + static_cast<int>(top);
    for (const bool opaquePass : {false, true}) {
        bool begun = false;
        for (const CoverPiece& p : *pieces) {
            if ((p.opaque && opaqueDraw) != opaquePass) {
                continue;
            }
            if (!begun) {
                if (opaquePass) {
                    glDisable(GL_BLEND);
                }
                glBegin(GL_QUADS);
                begun = true;
            }
            QuadVertices(s, p.left, p.top, p.right, p.bottom, dx + p.left, dy - p.top, dx + p.right,
                         dy - p.bottom, false, false);
        }
        if (begun) {
            glEnd();
            if (opaquePass) {
                glEnable(GL_BLEND);
            }
        }
    }
    return true;
}

} // namespace

void Surface::Blit(float left, float top, float right, float bottom, int16_t x, int16_t y,
                   bool flipH, bool flipV) {
    const int w = static_cast<int>(right - left);
    const int h = static_cast<int>(bottom - top);
    const int16_t Y = ScreenToGLY(y);
    glPushMatrix();
    Bind();
    const bool exact = IsPlainView() && IsWholeRect(left, top, right, bottom);
    const float drawAlpha = CurrentColourAlpha();
    const bool blendSkipped = ApplyDrawState(exact, drawAlpha);
    const TextureColoursAsTheyAre colours(IsColourOpaqueWhite());
    const bool inPieces = exact && !blendSkipped && !flipH && !flipV &&
                          DrawInPieces(*this, left, top, right, bottom, x, Y, drawAlpha == 1);
    if (!inPieces) {
        FlippedQuad(*this, left, top, right, bottom, x, Y, x + w, Y - h, flipH, flipV);
    }
    if (blendSkipped) {
        glEnable(GL_BLEND);
    }
    glPopMatrix();
}

void Surface::DrawSprite(float left, float top, float right, float bottom, int16_t x, int16_t y,
                         float angle, float scale, float alpha, bool flipH, bool flipV) {
    if (scale == 0 || alpha <= 0) {
        return;
    }
    const float w = right - left;
    const float h = bottom - top;
    const float hw = w * 0.5f;
    const float hh = h * 0.5f;
    const int16_t Y = ScreenToGLY(y);
    const bool transformed = angle != 0 || scale != 1;

    glPushMatrix();
    if (transformed) {
        glTranslatef(x + hw, Y - hh, 0);
        if (angle != 0) {
            glRotatef(angle, 0, 0, 1);
        }
        if (scale != 1) {
            glScalef(scale, scale, 0);
        }
    }
    if (alpha != 1) {
        glColor4f(1, 1, 1, alpha);
    }
    glPushMatrix();
    Bind();
    const bool exact = !transformed && IsPlainView() && IsWholeRect(left, top, right, bottom);
    const float drawAlpha = alpha != 1 ? alpha : CurrentColourAlpha();
    const bool blendSkipped = ApplyDrawState(exact, drawAlpha);
    const TextureColoursAsTheyAre colours(alpha == 1 && IsColourOpaqueWhite());
    const bool inPieces = exact && !blendSkipped && !flipH && !flipV &&
                          DrawInPieces(*this, left, top, right, bottom, x, Y, drawAlpha == 1);
    if (transformed) {
        const int a = Trunc16(-hw);
        const int b = Trunc16(hh);
        FlippedQuad(*this, left, top, right, bottom, a, b, a + Trunc16(w), b - Trunc16(h), flipH,
                    flipV);
    } else if (!inPieces) {
        FlippedQuad(*this, left, top, right, bottom, x, Y, x + static_cast<int>(w),
                    Y - static_cast<int>(h), flipH, flipV);
    }
    if (blendSkipped) {
        glEnable(GL_BLEND);
    }
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
    NoteColourAlpha(1);
    glPopMatrix();
}

void Surface::DrawTiledRotated(int16_t x, int16_t y, int16_t w, int16_t h, float repeatCount,
                               float angle) {
    DrawTiledRotatedIn(x, y, w, h, repeatCount, angle, {});
}

void Surface::DrawTiledRotatedIn(int16_t x, int16_t y, int16_t w, int16_t h, float repeatCount,
                                 float angle, const std::vector<ScreenRect>& parts) {
    const float hw = static_cast<float>(w / 2);
    const float hh = static_cast<float>(h / 2);
    const int16_t Y = ScreenToGLY(y);
    const float n = repeatCount;

    glDisable(GL_BLEND);
    glDisable(kTextureRectangle);
    glEnable(GL_TEXTURE_2D);
    Bind();
    const bool white = IsColourOpaqueWhite();
    const TextureColoursAsTheyAre colours(white);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x + hw, Y - hh, 0);
    glRotatef(angle, 0, 0, 1);
    const int left = Trunc16(-hw), right = Trunc16(hw), bottom = Trunc16(-hh), top = Trunc16(hh);
    const auto quad = [&] {
        glBegin(GL_QUADS);
        glTexCoord2f(n, n);
        glVertex3i(left, top, 0);
        glTexCoord2f(n, 0);
        glVertex3i(left, bottom, 0);
        glTexCoord2f(0, 0);
        glVertex3i(right, bottom, 0);
        glTexCoord2f(0, n);
        glVertex3i(right, top, 0);
        glEnd();
    };
    // In opaque white each pixel is the tile's texel as it is, which the program draws cheaper:
    // s falls from n at the left edge to 0 at the right, t rises from 0 at the bottom to n.
    const float across = static_cast<float>(right - left), up = static_cast<float>(top - bottom);
    const TileQuad tile{
        static_cast<float>(left), static_cast<float>(right), static_cast<float>(bottom),
        static_cast<float>(top),
        TileCoordinates{{-n / across, 0, n * right / across}, {0, n / up, -n * bottom / up}}};
    const bool programmed = white && across > 0 && up > 0;
    const auto draw = [&] {
        if (!programmed || !DrawTileOverViewport(tile)) {
            quad();
        }
    };
    if (parts.empty() || !IsScreenViewport()) {
        draw();
    } else {
        glEnable(GL_SCISSOR_TEST);
        for (const ScreenRect& r : parts) {
            glScissor(r.left, GetScreenHeight() - r.bottom, r.right - r.left, r.bottom - r.top);
            draw();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

CoverPiece Surface::OpaquePartOf(int left, int top, int right, int bottom) const {
    if (opaque) {
        return {left, top, right, bottom, true};
    }
    return LargestOpaquePiece(cover, left, top, right, bottom);
}
