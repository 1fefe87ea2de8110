// The offscreen framebuffer: a 640 x 480 colour texture the game draws into, blitted to the
// window at present time.
#include "platform/video/FrameBuffer.h"

#include "platform/video/PresentScale.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstring>
#include <vector>

namespace {
using GenFramebuffersFn = void (*)(GLsizei, GLuint*);
using BindFramebufferFn = void (*)(GLenum, GLuint);
using FramebufferTexture2DFn = void (*)(GLenum, GLenum, GLenum, GLuint, GLint);
using CheckFramebufferStatusFn = GLenum (*)(GLenum);
using BlitFramebufferFn = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint,
                                   GLbitfield, GLenum);

// Binding this target sets the drawing and the reading framebuffer together; the next two set one
// of them alone, as the blit needs.
constexpr GLenum FRAMEBUFFER = 0x8D40;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kFramebufferComplete = 0x8CD5;

// Doubles as the mark that the offscreen frame exists: null makes binding and presenting do
// nothing, and reading then takes whichever framebuffer is current.
BindFramebufferFn bindFramebuffer = nullptr;
BlitFramebufferFn blitFramebuffer = nullptr;
GLuint framebuffer = 0;
GLuint colourTexture = 0;
int frameWidth = 640;
int frameHeight = 480;

// The address comes back untyped, so Fn must match the GL function's real signature; null means it
// was not found.
template <typename Fn> Fn Lookup(const char* name) {
    return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}
} // namespace

bool FrameBuffer_Create(int width, int height) {
    // Kept before anything can fail, because FrameBuffer_ViewportInWindow works from this size
    // even when there is no offscreen frame.
    frameWidth = width;
    frameHeight = height;
    auto genFramebuffers = Lookup<GenFramebuffersFn>("glGenFramebuffers");
    auto framebufferTexture = Lookup<FramebufferTexture2DFn>("glFramebufferTexture2D");
    auto checkStatus = Lookup<CheckFramebufferStatusFn>("glCheckFramebufferStatus");
    bindFramebuffer = Lookup<BindFramebufferFn>("glBindFramebuffer");
    blitFramebuffer = Lookup<BlitFramebufferFn>("glBlitFramebuffer");
    if (!genFramebuffers || !framebufferTexture || !checkStatus || !bindFramebuffer ||
        !blitFramebuffer) {
        // The other functions test only this pointer, so it is cleared even if it was the one that
        // was found.
        bindFramebuffer = nullptr;
        return false;
    }
    // The colour texture is made without touching the texture bindings the game relies on.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &colourTexture);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    // A null picture only reserves the storage; its content is undefined until the clear at the
    // end.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmap levels, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(FRAMEBUFFER, framebuffer);
    framebufferTexture(FRAMEBUFFER, kColorAttachment0, GL_TEXTURE_2D, colourTexture, 0);
    if (checkStatus(FRAMEBUFFER) != kFramebufferComplete) {
        // Gives drawing back to the window, since the caller carries on without the offscreen
        // frame.
        bindFramebuffer(FRAMEBUFFER, 0);
        bindFramebuffer = nullptr;
        return false;
    }
    // On success the new framebuffer stays bound, so drawing goes into it without a further call.
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void FrameBuffer_BindForDrawing() {
    if (bindFramebuffer) {
        bindFramebuffer(FRAMEBUFFER, framebuffer);
        glViewport(0, 0, frameWidth, frameHeight);
    }
}

// Compares the aspects by cross-multiplying, which avoids rounding. A 640 x 480 frame in a 1920 x
// 1080 window: 1920 * 480 exceeds 1080 * 640, so the height limits, giving 1440 x 1080 at x 240, y
// 0. The frame's size must not be zero, as it divides.
void FrameBuffer_ViewportInWindow(int windowWidth, int windowHeight, int* x, int* y, int* w,
                                  int* h) {
    // The largest rectangle of the frame's aspect that fits, centred.
    if (static_cast<long>(windowWidth) * frameHeight <=
        static_cast<long>(windowHeight) * frameWidth) {
        *w = windowWidth;
        *h = static_cast<int>(static_cast<long>(windowWidth) * frameHeight / frameWidth);
    } else {
        *h = windowHeight;
        *w = static_cast<int>(static_cast<long>(windowHeight) * frameWidth / frameHeight);
    }
    *x = (windowWidth - *w) / 2;
    *y = (windowHeight - *h) / 2;
}

// Leaves the window bound for drawing, so FrameBuffer_BindForDrawing must follow before the next
// frame is drawn. The rectangle's y counts from the top while GL counts from the bottom, and the
// two margins can differ by a pixel: in a 1000 x 1001 window the frame is 750 high with y 125, so
// its bottom is at 126.
void FrameBuffer_PresentToWindow(int windowWidth, int windowHeight) {
    if (!bindFramebuffer) {
        return;
    }
    int x, y, w, h;
    FrameBuffer_ViewportInWindow(windowWidth, windowHeight, &x, &y, &w, &h);
    // Framebuffer 0 is the window's own; only the drawing side moves to it, while the offscreen
    // frame becomes the source.
    bindFramebuffer(kDrawFramebuffer, 0);
    bindFramebuffer(kReadFramebuffer, framebuffer);
    // GL's rows run bottom-up in both framebuffers, so the blit keeps the picture upright.
    const int bottom = windowHeight - y - h;
    if (w != windowWidth || h != windowHeight) {
        // Black bars around a frame that does not fill the window.
        ClearBarsAround(x, bottom, w, h, windowWidth, windowHeight);
    }
    const GLenum filter = PresentFilterFor(frameWidth, frameHeight, w, h);
    blitFramebuffer(0, 0, frameWidth, frameHeight, x, bottom, x + w, bottom + h,
                    GL_COLOR_BUFFER_BIT, filter);
    bindFramebuffer(kReadFramebuffer, framebuffer);
}

// The caller's buffer must hold width * height * 4 bytes for the size given to FrameBuffer_Create.
bool FrameBuffer_Read(uint8_t* rgba) {
    if (bindFramebuffer) {
        bindFramebuffer(kReadFramebuffer, framebuffer);
    }
    // Empties the errors left by earlier calls, so that the check at the end speaks only for this
    // read.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(frameWidth) * frameHeight * 4);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(frameWidth) * 4;
    for (int r = 0; r < frameHeight; ++r) {
        // Turns the rows over: with 480 rows, output row 0 is GL's row 479.
        std::memcpy(rgba + r * row, bottomUp.data() + (frameHeight - 1 - r) * row, row);
    }
    return glGetError() == GL_NO_ERROR;
}
