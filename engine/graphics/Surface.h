// Surface: one picture of the game held as an OpenGL texture, and the drawing operations.
#pragma once
#include "graphics/CoverMap.h"
#include "graphics/ScreenBands.h"

#include <cstdint>
#include <memory>
#include <vector>

class Surface {
  public:
    // A surface without texture (warns when no GL context exists yet).
    Surface();
    // Releases the texture.
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Loads a TGA picture into a new texture, replacing any held before; true on success.
    bool Load(const char* path, bool keepAlpha = true, bool sizedFormat = false);
    // Makes the next load repeat the texture instead of clamping it.
    void SetRepeat(bool repeat);
    // Picture width in pixels (0 when empty).
    float GetWidth() const { return width; }
    // Picture height in pixels.
    float GetHeight() const { return height; }
    // Makes this surface's texture the current one, unless it already is.
    void Bind();
    // Sets the blend pair to source alpha, one minus source alpha.
    void SetBlend();

    // Copies the source rectangle to (x, y), mirrored or upside down on request.
    void Blit(float left, float top, float right, float bottom, int16_t x, int16_t y,
              bool flipH = false, bool flipV = false);
    // Draws the source rectangle at (x, y) turned, scaled about its centre and faded.
    void DrawSprite(float left, float top, float right, float bottom, int16_t x, int16_t y,
                    float angle, float scale, float alpha, bool flipH = false, bool flipV = false);
    // Fills the rectangle with the whole texture repeated n times, turned about its centre.
    void DrawTiledRotated(int16_t x, int16_t y, int16_t w, int16_t h, float repeatCount,
                          float angle);
    // The same, drawn only inside the screen rectangles given (all of it when the frame is not
    // drawn pixel for pixel to the screen).
    void DrawTiledRotatedIn(int16_t x, int16_t y, int16_t w, int16_t h, float repeatCount,
                            float angle, const std::vector<ScreenRect>& parts);
    // The largest rectangle of the source rectangle that the picture covers opaquely, in texels
    // (empty, right <= left, when none).
    CoverPiece OpaquePartOf(int left, int top, int right, int bottom) const;

    uint32_t textureName = 0;
    uint8_t* conversionBuffer = nullptr;
    uint16_t blendSource = 0;
    uint16_t blendDest = 0;
    uint32_t target = 0;
    bool repeat = false;
    float width = 0;
    float height = 0;
    float textureWidth = 0;
    float textureHeight = 0;
    // Every texel of the picture (not the padding around it) is fully opaque.
    bool opaque = false;
    // Where the picture is empty, partly covered or opaque (no cells when it is opaque).
    CoverMap cover;
    // The pieces of the rectangles of the picture drawn lately.
    CoverPieceCache coverPieces;
    // The minifying and magnifying filter last given to the texture.
    int32_t appliedFilter = 0;

  private:
    // Sets the filter and blending for a draw: a draw that maps texels one to one onto whole
    // pixels samples nearest (what linear filtering gives there, for less work) and, when the
    // picture and the colour are opaque, skips blending (which would leave the source as it is).
    // True when blending was switched off for the draw: the caller switches it back on after.
    bool ApplyDrawState(bool exact, float alpha);
    // Deletes the texture, if any, and marks the surface empty.
    void ReleaseTexture();
    // Uploads a hand-over record into a new texture of this surface; true on success.
    bool Upload(std::unique_ptr<uint8_t[]> record, bool keepAlpha, bool sizedFormat);
};

// Number of texture binds made so far by loads and Surface::Bind (tests and benchmarks count).
uint32_t GetTextureBindCount();

// Sets the projection and the view turned and zoomed about the screen centre; clears on request.
void SetView(float dx, float dy, float angle, float zoom, bool clear);

// True while the view is the plain 2-D view moved by whole pixels (no turn, no zoom).
bool IsPlainView();

// The alpha of the current colour.
float CurrentColourAlpha();

// Records the current colour's alpha (the drawing code calls it with every glColor).
void NoteColourAlpha(float alpha);

// The plain 2-D view, without clearing.
void ResetView();

// Sets the colour the view clears to.
void SetClearColor(float red, float green, float blue, float alpha);

// Sets the current colour, which multiplies every picture drawn after it (white with alpha a fades
// them to a); sprites and rectangles set it back to opaque white.
void SetDrawColor(float red, float green, float blue, float alpha);

// Fills a screen rectangle with a flat colour, opaque when alpha is exactly 1.
void FillRect(float left, float top, float right, float bottom, float red, float green, float blue,
              float alpha);
