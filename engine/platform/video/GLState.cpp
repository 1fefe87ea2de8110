// The GL state shared by the window and the drawing code: drawing size, texture-rectangle use and
// the texture filtering mode.
#include "platform/video/GLState.h"

#include "platform/video/TileProgram.h"

#include <SDL_opengl.h>
#include <cstring>

namespace {
int16_t screenWidth = 0, screenHeight = 0;
bool textureRectangleUse = false;
bool nonPowerOfTwoTextures = false;
bool linearFiltering = true;
} // namespace

// Needs a current context, as it makes GL calls. Filtering starts as nearest, replacing the linear
// value the flag holds before.
void InitGLState(int16_t width, int16_t height) {
    screenWidth = width;
    screenHeight = height;
    ForgetTileProgram();
    SetTextureFiltering(false);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

// Only ever turns the flag on: without the extension, or when GL gives no list, an earlier choice
// stands.
void ProbeTextureRectangle() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && (std::strstr(extensions, "GL_EGL_NV_texture_rectangle") ||
                       std::strstr(extensions, "GL_NV_texture_rectangle"))) {
        textureRectangleUse = true;
    }
}

void ProbeNonPowerOfTwoTextures() {
    // Textures of any size are core from OpenGL 2.0 on; before that an extension offers them.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Looks at the first character alone: "2.1" passes, while "1.4" depends on the extension.
    // Unlike the rectangle probe, this overwrites the flag either way, so
    // SetNonPowerOfTwoTextureUse must come after it to have effect.
    nonPowerOfTwoTextures =
        (version && version[0] >= '2' && version[0] <= '9') ||
        (extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two"));
}

void SetNonPowerOfTwoTextureUse(bool use) { nonPowerOfTwoTextures = use; }

bool AreNonPowerOfTwoTexturesUsed() { return nonPowerOfTwoTextures; }

int16_t GetScreenWidth() { return screenWidth; }

int16_t GetScreenHeight() { return screenHeight; }

void SetTextureRectangleUseFlag(bool use) { textureRectangleUse = use; }

bool IsTextureRectangleUsedFlag() { return textureRectangleUse; }

// Filtering belongs to each texture in GL, so this changes just the ones bound to the two targets
// on the active unit. Textures made later have to ask IsLinearFiltering, and other existing ones
// keep their mode.
void SetTextureFiltering(bool linear) {
    linearFiltering = linear;
    const GLfloat filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // The rectangle target has a binding of its own, which the two calls above do not reach.
    glTexParameterf(kTextureRectangle, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterf(kTextureRectangle, GL_TEXTURE_MIN_FILTER, filter);
}

bool IsLinearFiltering() { return linearFiltering; }
