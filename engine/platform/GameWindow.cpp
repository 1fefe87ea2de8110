// The game window: SDL window and GL context, the offscreen frame, the gamma fade, the end-of-frame
// step with its pacing, the quit flag and the counted hiding of the system cursor.
#include "platform/GameWindow.h"

#include "graphics/Surface.h"
#include "platform/Clock.h"
#include "platform/FrameBuffer.h"
#include "platform/Input.h"
#include "platform/InputSource.h"
#include "platform/Message.h"
#include "platform/Paths.h"
#include "platform/RunMode.h"
#include "platform/Script.h"
#include "platform/VoiceLayer.h"
#include "platform/WindowState.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <stb_image_write.h>
#include <vector>

namespace {
int16_t screenWidth = 0, screenHeight = 0, screenDepth = 0;
int16_t requestedWidth = 0, requestedHeight = 0, requestedDepth = 0;
char title[256] = "";
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isFullScreen = false;
bool quitRequested = false;
bool textureRectangleUse = false;
bool haveSavedGamma = false;
Uint16 savedGamma[3][256];
int32_t framePeriodMs = 15;
uint32_t lastFrameMs = 0;
int32_t cursorHideCount = 0;
bool headless = false;

constexpr uint32_t MINIMUM_FRAME_MS = 14;

// Scales the saved gamma ramps; skipped where the display does not let us set them.
void SetGammaScale(float scale) {
    if (!haveSavedGamma || window == nullptr) {
        return;
    }
    Uint16 scaled[3][256];
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            scaled[c][i] = static_cast<Uint16>(scale * savedGamma[c][i]);
        }
    }
    SDL_SetWindowGammaRamp(window, scaled[0], scaled[1], scaled[2]);
}

void FadeToBlack() {
    for (float scale = 1.0f; scale >= 0.0f; scale -= 0.001f) {
        SetGammaScale(scale);
    }
}

bool CreateContext() {
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        ShowMessage("Could not create context", "openGL");
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        ShowMessage("SetCurrentContext failed", "openGL error");
        SDL_GL_DeleteContext(context);
        context = nullptr;
        return false;
    }
    FrameBuffer_Create(requestedWidth, requestedHeight);
    return true;
}

// In sanitizer builds Mesa's drivers are kept loaded to the end of the process: the leak checker
// then names them in its reports (so they can be suppressed), and its exit-time scan does not
// trip over a driver unloaded while its threads wind down.
void KeepGLDriversLoaded() {
#ifdef PIKORO_SANITIZED_BUILD
    for (const char* name :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
#endif
}

bool OpenWindow(bool windowed) {
    KeepGLDriversLoaded();
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "pikoro: no display could be opened: %s\n", SDL_GetError());
        return false;
    }
    Input_IgnoreUnreadEvents();
    const char* driver = SDL_GetCurrentVideoDriver();
    headless = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL falls back to drawing offscreen when it finds no display; unless that was asked for, a
    // game nobody can see would run forever.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (headless && (asked == nullptr || std::strcmp(asked, "offscreen") != 0)) {
        std::fprintf(stderr,
                     "pikoro: no display was found to show the game on (is DISPLAY set?)\n");
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        ShowMessage("OpenGL not installed", "openGL error");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= windowed ? SDL_WINDOW_SHOWN : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    // The full-screen window is made as large as the desktop from the start, so that it covers the
    // screen even where no window manager carries out the full-screen request.
    SDL_Rect bounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, requestedWidth,
                    requestedHeight};
    if (!windowed && SDL_GetDisplayBounds(0, &bounds) != 0) {
        bounds = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, requestedWidth, requestedHeight};
    }
    window =
        SDL_CreateWindow(windowed ? " " : title, bounds.x, bounds.y, bounds.w, bounds.h, flags);
    if (window == nullptr) {
        // Full screen has no window of its own to fail: what fails there is the pixel format.
        if (!windowed) {
            ShowMessage("Could not find valid pixel format", "openGL error");
        }
        std::fprintf(stderr, "pikoro: the window could not be created: %s\n", SDL_GetError());
        return false;
    }
    haveSavedGamma =
        SDL_GetWindowGammaRamp(window, savedGamma[0], savedGamma[1], savedGamma[2]) == 0;
    return true;
}

void WaitWhileInBackground() {
    while (!IsWindowFrontmost() && !quitRequested) {
        PumpEvents();
        SDL_Delay(10);
    }
}

void CaptureScriptedFrames() {
    ScriptPlayer* script = Input_Script();
    if (script == nullptr || !IsMainLoopRunning()) {
        return;
    }
    for (const std::string& path : script->CapturesAt(CurrentTurn())) {
        if (!CaptureFramePNG(path.c_str())) {
            std::fprintf(stderr, "pikoro: could not write the capture %s\n", path.c_str());
        }
    }
    if (script->QuitBy(CurrentTurn())) {
        quitRequested = true;
    }
}
} // namespace

SDL_Window* PlatformWindow() { return window; }

bool IsWindowFrontmost() {
    if (window == nullptr || isFullScreen) {
        return true;
    }
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void WindowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    int w = screenWidth, h = screenHeight;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
    }
    int vx, vy, vw, vh;
    FrameBuffer_ViewportInWindow(w, h, &vx, &vy, &vw, &vh);
    if (vw <= 0 || vh <= 0 || screenWidth == 0) {
        *frameX = windowX;
        *frameY = windowY;
        return;
    }
    *frameX = static_cast<int>((static_cast<long>(windowX) - vx) * screenWidth / vw);
    *frameY = static_cast<int>((static_cast<long>(windowY) - vy) * screenHeight / vh);
}

GameWindow::GameWindow() {
    isFullScreen = false;
    quitRequested = false;
}

bool GameWindow::CreateGameWindow(int16_t width, int16_t height, int16_t depth, bool windowed,
                                  const char* windowTitle) {
    std::snprintf(title, sizeof title, "%s", windowTitle ? windowTitle : "");
    requestedWidth = width;
    requestedHeight = height;
    requestedDepth = depth > 0 ? depth : 16;
    FindResourceBase();
    isFullScreen = false;
    cursorHideCount = 0;
    if (!OpenWindow(windowed)) {
        return false;
    }
    if (!windowed) {
        isFullScreen = true;
        FadeToBlack();
        const bool made = CreateContext();
        SetGammaScale(1.0f);
        if (!made) {
            return false;
        }
    } else {
        if (!CreateContext()) {
            return false;
        }
        SetWindowTitle(title);
        SDL_RaiseWindow(window);
    }
    InitGLState(width, height, requestedDepth);
    ProbeTextureRectangle();
    // Deterministic runs are not paced at all, so the swap must not wait for the display either.
    SDL_GL_SetSwapInterval(IsDeterministic() ? 0 : 1);
    return true;
}

void GameWindow::PresentFrame(bool waitWhileInactive) {
    if (window == nullptr) {
        AdvanceTurn();
        return;
    }
    SDL_GL_MakeCurrent(window, context);
    const bool paced = framePeriodMs != 0 && !IsDeterministic();
    if (paced) {
        SDL_GL_SetSwapInterval(1);
    }
    const uint32_t now = GetMilliseconds();
    CaptureScriptedFrames();
    // With no display nothing can be seen: the frame stays in the framebuffer for captures. It is
    // finished all the same, or the driver queues every frame never shown and memory grows.
    if (!headless) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        FrameBuffer_PresentToWindow(w, h);
        SDL_GL_SwapWindow(window);
        FrameBuffer_BindForDrawing();
    } else {
        glFinish();
    }
    PumpEvents();
    if (paced) {
        if (FrameNeedsPacing(now, lastFrameMs, framePeriodMs)) {
            // Sleep in short steps and keep handling events, never spin.
            while (!PacingWaitOver(GetMilliseconds(), lastFrameMs)) {
                PumpEvents();
                SDL_Delay(1);
            }
        }
        lastFrameMs = GetMilliseconds();
    }
    if (!isFullScreen && waitWhileInactive && Input_Script() == nullptr && !IsDeterministic()) {
        WaitWhileInBackground();
    }
    if (IsMainLoopRunning()) {
        VoiceLayer_EndOfTurn();
    }
    AdvanceTurn();
}

bool GameWindow::IsQuitRequested() const { return quitRequested; }

void GameWindow::RequestQuit() { quitRequested = true; }

void GameWindow::SetTextureRectangleUse(bool use) { textureRectangleUse = use; }

bool GameWindow::IsTextureRectangleUsed() const { return textureRectangleUse; }

void GameWindow::HideSystemCursor() {
    while (cursorHideCount >= 0) {
        SDL_ShowCursor(SDL_DISABLE);
        --cursorHideCount;
    }
}

void GameWindow::ShowSystemCursor() {
    while (cursorHideCount < 0) {
        SDL_ShowCursor(SDL_ENABLE);
        ++cursorHideCount;
    }
}

void GameWindow::SetWindowTitle(const char* newTitle) {
    if (newTitle != title) {
        std::snprintf(title, sizeof title, "%s", newTitle ? newTitle : "");
    }
    if (window && !isFullScreen) {
        SDL_SetWindowTitle(window, title);
    }
}

void InitGLState(int16_t width, int16_t height, int16_t depth) {
    screenWidth = width;
    screenHeight = height;
    screenDepth = depth;
    SetTextureFiltering(false);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

void ProbeTextureRectangle() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && (std::strstr(extensions, "GL_EGL_NV_texture_rectangle") ||
                       std::strstr(extensions, "GL_NV_texture_rectangle"))) {
        textureRectangleUse = true;
    }
}

int16_t GetScreenWidth() { return screenWidth; }

int16_t GetScreenHeight() { return screenHeight; }

bool IsQuitRequestedFlag() { return quitRequested; }

void RequestQuitFlag() { quitRequested = true; }

void ClearQuitRequestForTesting() { quitRequested = false; }

bool IsTextureRectangleUsedFlag() { return textureRectangleUse; }

int32_t GetCursorHideCount() { return cursorHideCount; }

bool FrameNeedsPacing(uint32_t nowMs, uint32_t previousStampMs, int32_t periodMs) {
    return periodMs != 0 && nowMs - previousStampMs <= static_cast<uint32_t>(periodMs);
}

bool PacingWaitOver(uint32_t nowMs, uint32_t previousStampMs) {
    return nowMs - previousStampMs >= MINIMUM_FRAME_MS;
}

bool ReadFrameRGBA(uint8_t* rgba) {
    if (context == nullptr || screenWidth == 0) {
        return false;
    }
    return FrameBuffer_Read(rgba);
}

bool CaptureFramePNG(const char* path) {
    std::vector<uint8_t> rgba(static_cast<size_t>(screenWidth) * screenHeight * 4);
    if (!ReadFrameRGBA(rgba.data())) {
        return false;
    }
    // The frame is shown opaque whatever alpha the drawing left behind.
    for (size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return stbi_write_png(path, screenWidth, screenHeight, 4, rgba.data(), screenWidth * 4) != 0;
}
