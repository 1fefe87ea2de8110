// The view (projection and a modelview turned and zoomed about the screen centre), the clear
// colour and flat-coloured rectangles.
#include "graphics/Surface.h"

#include "platform/video/GLState.h"

#include <GL/gl.h>

namespace {
// True while the view is at most a whole-pixel shift; Blit and DrawSprite check it before drawing
// texel for pixel.
bool plainView = true;
// Draws read this copy of the current colour's alpha, so a glColor call that leaves another alpha
// behind needs NoteColourAlpha after it.
float colourAlpha = 1;
} // namespace

bool IsPlainView() { return plainView; }

float CurrentColourAlpha() { return colourAlpha; }

void NoteColourAlpha(float alpha) { colourAlpha = alpha; }

void SetView(float dx, float dy, float angle, float zoom, bool clear) {
    plainView = angle == 0 && zoom == 1 && dx == static_cast<int>(dx) && dy == static_cast<int>(dy);
    const int w = GetScreenWidth();
    const int h = GetScreenHeight();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    if (clear) {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glLoadIdentity();
    // GL applies the last call to a vertex first: shift, centre to origin, zoom, turn, centre
    // back. So dx and dy are themselves zoomed and turned. With width 640, zoom 2 and no shift or
    // turn, x = 330 becomes 10, then 20, then 340.
    glTranslatef(static_cast<float>(w / 2), static_cast<float>(h / 2), 0);
    glRotatef(angle, 0, 0, 1);
    glScalef(zoom, zoom, 0);
    glTranslatef(static_cast<float>(-(w / 2)), static_cast<float>(-(h / 2)), 0);
    glTranslatef(dx, dy, 0);
}

void ResetView() { SetView(0, 0, 0, 1, false); }

void SetClearColor(float red, float green, float blue, float alpha) {
    glClearColor(red, green, blue, alpha);
}

void SetDrawColor(float red, float green, float blue, float alpha) {
    glColor4f(red, green, blue, alpha);
    NoteColourAlpha(alpha);
}

void FillRect(float left, float top, float right, float bottom, float red, float green, float blue,
              float alpha) {
    // Rows count down from the top but GL's y counts up: at height 480, top 10 gives y1 = 470.
    const float y1 = GetScreenHeight() - top;
    const float y2 = GetScreenHeight() - bottom;
    glDisable(GL_TEXTURE_2D);
    glDisable(kTextureRectangle);
    if (alpha == 1) {
        glDisable(GL_BLEND);
        glColor3f(red, green, blue);
    } else {
        glEnable(GL_BLEND);
        glColor4f(red, green, blue, alpha);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBegin(GL_QUADS);
    glVertex3i(static_cast<int>(left), static_cast<int>(y1), 0);
    glVertex3i(static_cast<int>(right), static_cast<int>(y1), 0);
    glVertex3i(static_cast<int>(right), static_cast<int>(y2), 0);
    glVertex3i(static_cast<int>(left), static_cast<int>(y2), 0);
    glEnd();
    // Leaves blending off and the colour opaque white, so a colour from SetDrawColor does not
    // survive a fill.
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    NoteColourAlpha(1);
    glEnable(GL_TEXTURE_2D);
}
