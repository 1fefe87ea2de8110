// The cheapest way to show the frame at the window's scale: the sampling filter for the scale
// factor and the clearing of the black bars alone.
#pragma once
#include <SDL_opengl.h>

// GL_NEAREST when the frame is shown at a whole-number scale (1x, 2x, ...: each frame pixel
// becomes a square of window pixels, exact and cheap), else GL_LINEAR.
GLenum PresentFilterFor(int frameWidth, int frameHeight, int shownWidth, int shownHeight);

// Clears to black the parts of the current draw framebuffer outside the shown rectangle (x, y
// from the bottom-left, w x h), leaving the rectangle itself, which the frame covers, untouched.
void ClearBarsAround(int x, int y, int w, int h, int windowWidth, int windowHeight);
