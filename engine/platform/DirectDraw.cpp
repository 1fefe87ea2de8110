// The choice of drawing straight into the window on software renderers.
#include "platform/DirectDraw.h"

#include <SDL_opengl.h>
#include <cstring>
#include <initializer_list>

// Looks for known software renderer names inside the driver's renderer string, and answers false
// when GL gives no string. ShouldDrawStraightToWindow asks this last, so GL is queried only once
// the window and its size already qualify.
bool IsSoftwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr) {
        return false;
    }
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(renderer, name) != nullptr) {
            return true;
        }
    }
    return false;
}

bool ShouldDrawStraightToWindow(bool headless, int drawableWidth, int drawableHeight,
                                int frameWidth, int frameHeight) {
    return !headless && drawableWidth == frameWidth && drawableHeight == frameHeight &&
           IsSoftwareRenderer();
}
