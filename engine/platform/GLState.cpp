// The GL state shared by the window and the drawing code: drawing size, texture-rectangle use and
// the texture filtering mode.
#include "platform/GLState.h"

#include <SDL_opengl.h>
#include <cstring>

namespace {
// Both stay zero until InitGLState; the drawing code subtracts its rows from the height, so it
// depends on that call.
int16_t screenWidth = 0, screenHeight = 0;
bool textureRectangleUse = false;
bool linearFiltering = true;
} // namespace

void InitGLState(int16_t width, int16_t height) {
    screenWidth = width;
    screenHeight = height;
    // Replaces the initial linear mode with nearest. This makes GL calls, so the context must
    // already be current.
    SetTextureFiltering(false);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

void ProbeTextureRectangle() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString gives null on failure, hence the check before searching. A missing extension
    // leaves the flag as it was rather than clearing it.
    if (extensions && (std::strstr(extensions, "GL_EGL_NV_texture_rectangle") ||
                       std::strstr(extensions, "GL_NV_texture_rectangle"))) {
        textureRectangleUse = true;
    }
}

int16_t GetScreenWidth() { return screenWidth; }

int16_t GetScreenHeight() { return screenHeight; }

void SetTextureRectangleUseFlag(bool use) { textureRectangleUse = use; }

bool IsTextureRectangleUsedFlag() { return textureRectangleUse; }

void SetTextureFiltering(bool linear) {
    linearFiltering = linear;
    const GLfloat filter = linear ? GL_LINEAR : GL_NEAREST;
    // Filters belong to the texture bound to each target at this moment; other textures keep
    // theirs, and only the remembered mode carries over.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameterf(kTextureRectangle, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(kTextureRectangle, GL_TEXTURE_MIN_FILTER, filter);
}

bool IsLinearFiltering() { return linearFiltering; }
