// The game window: SDL window and GL context, the offscreen frame, the gamma fade, the end-of-frame
// step with its pacing, the quit flag and the counted hiding of the system cursor.
#include "platform/GameWindow.h"

#include "platform/Clock.h"
#include "platform/ComposeTableSkip.h"
#include "platform/DirectDraw.h"
#include "platform/EventPump.h"
#include "platform/FrameBuffer.h"
#include "platform/FrameCapture.h"
#include "platform/GLState.h"
#include "platform/Gamepad.h"
#include "platform/GamepadPlayInput.h"
#include "platform/InputRecord.h"
#include "platform/InputSource.h"
#include "platform/InputWindowLink.h"
#include "platform/Message.h"
#include "platform/Pacing.h"
#include "platform/Paths.h"
#include "platform/Quit.h"
#include "platform/RendererThreads.h"
#include "platform/RunMode.h"
#include "platform/SdlAllocations.h"
#include "platform/SharedMemoryPresent.h"
#include "platform/SingleInstance.h"
#include "platform/VoiceLayer.h"
#include "platform/WindowState.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {
int16_t requestedWidth = 0, requestedHeight = 0;
char title[256] = "";
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isFullScreen = false;
bool haveSavedGamma = false;
Uint16 savedGamma[3][256];
int32_t framePeriodMs = 15;
uint32_t lastFrameMs = 0;
int32_t cursorHideCount = 0;
bool headless = false;
// Frames go straight into the window's back buffer, with no offscreen frame.
bool drawingToWindow = false;
const PacingServices kRealPacing{GetMilliseconds, SDL_Delay, PumpEvents};
PacingServices pacing = kRealPacing;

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
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    drawingToWindow = ShouldDrawStraightToWindow(headless, w, h, requestedWidth, requestedHeight);
    if (!drawingToWindow) {
        FrameBuffer_Create(requestedWidth, requestedHeight);
    }
    return true;
}

// Shows the frame drawn straight into the window; once the window no longer has the frame's size,
// the next frames are drawn offscreen and scaled.
void PresentDrawnInWindow(int drawableWidth, int drawableHeight) {
    SDL_GL_SwapWindow(window);
    if (drawableWidth != requestedWidth || drawableHeight != requestedHeight) {
        drawingToWindow = false;
        FrameBuffer_Create(requestedWidth, requestedHeight);
    }
}

#ifdef PIKORO_SANITIZED_BUILD
// Loads a library for good; says why on the error stream when it cannot be loaded.
void* LoadForGood(const char* name) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* why = dlerror();
        std::fprintf(stderr, "pikoro: %s cannot be kept loaded: %s\n", name, why ? why : "");
    }
    return handle;
}
#endif

// In sanitizer builds Mesa's drivers are kept loaded to the end of the process: the leak checker
// then names them in its reports (so they can be suppressed), and its exit-time scan does not
// trip over a driver unloaded while its threads wind down. The libraries are found by the loader;
// the software driver sits in the "dri" folder beside the GLX library it found.
void KeepGLDriversLoaded() {
#ifdef PIKORO_SANITIZED_BUILD
    static bool kept = false;
    if (kept) {
        return;
    }
    kept = true;
    LoadForGood("libEGL_mesa.so.0");
    void* glx = LoadForGood("libGLX_mesa.so.0");
    char folder[PATH_MAX] = "";
    if (glx != nullptr && dlinfo(glx, RTLD_DI_ORIGIN, folder) == 0) {
        LoadForGood((std::string(folder) + "/dri/swrast_dri.so").c_str());
    }
#endif
}

bool OpenWindow(bool windowed) {
    TagSdlAllocations();
    KeepGLDriversLoaded();
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        const ComposeTableSkip noComposeTable;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "pikoro: no display could be opened: %s\n", SDL_GetError());
            return false;
        }
    }
    static const InputWindowLink link{WindowToFrame, IsWindowFrontmost,
                                      IsPointerOverPlatformWindow};
    Input_SetWindowLink(&link);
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
    SDL_DisplayMode desktop{};
    // Full screen at a whole-number scale, the renderer draws the frame alone: it is enlarged on
    // the processor.
    if (!windowed && SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        !ShouldPresentThroughSharedMemory(false, true, requestedWidth, requestedHeight, desktop.w,
                                          desktop.h)) {
        LimitSoftwareRendererThreads(desktop.w, desktop.h);
    } else {
        LimitSoftwareRendererThreads(requestedWidth, requestedHeight);
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        ShowMessage("OpenGL not installed", "openGL error");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window can be resized, maximised and made full screen by the window manager: the frame is
    // scaled into it like into the full screen.
    flags |= windowed ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE
                      : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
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

// Another copy of the program asked this one to come to the front.
void HonourBringToFront() {
    if (TakeBringToFrontRequest() && window) {
        SDL_RestoreWindow(window);
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
    }
}

// Nobody sees the game: the picture waits, and the music and the effects wait with it, to go on
// from the same sample when the window has the focus again.
void WaitWhileInBackground() {
    if (IsWindowFrontmost() || IsQuitRequested()) {
        return;
    }
    VoiceLayer_SetPaused(true);
    while (!IsWindowFrontmost() && !IsQuitRequested()) {
        HonourBringToFront();
        PumpEvents();
        SDL_Delay(10);
    }
    VoiceLayer_SetPaused(false);
}
} // namespace

SDL_Window* PlatformWindow() { return window; }

bool HasPlatformContext() { return context != nullptr; }

bool IsWindowFrontmost() {
    if (window == nullptr) {
        return true;
    }
    // Full screen too is in front only while it has the keyboard focus: another window can be
    // focused over it.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool IsPointerOverPlatformWindow() { return window != nullptr && SDL_GetMouseFocus() == window; }

void WindowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    const int screenWidth = GetScreenWidth();
    const int screenHeight = GetScreenHeight();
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

GameWindow::GameWindow() { isFullScreen = false; }

bool GameWindow::CreateGameWindow(int16_t width, int16_t height, int16_t /*depth*/, bool windowed,
                                  const char* windowTitle) {
    std::snprintf(title, sizeof title, "%s", windowTitle ? windowTitle : "");
    requestedWidth = width;
    requestedHeight = height;
    FindResourceBase();
    isFullScreen = false;
    if (!OpenWindow(windowed)) {
        return false;
    }
    InitInput(windowed ? window : nullptr);
    if (!windowed) {
        isFullScreen = true;
        FadeToBlack();
        const bool made = CreateContext();
        SetGammaScale(1.0f);
        if (!made) {
            return false;
        }
        // Without a window manager nobody hands the keyboard focus over: take it.
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
    } else {
        if (!CreateContext()) {
            return false;
        }
        SetWindowTitle(title);
        SDL_RaiseWindow(window);
    }
    InitGLState(width, height);
    ProbeTextureRectangle();
    ProbeNonPowerOfTwoTextures();
    // Deterministic runs are not paced at all, so the swap must not wait for the display either.
    SDL_GL_SetSwapInterval(IsDeterministic() ? 0 : 1);
    return true;
}

void GameWindow::PresentFrame(bool waitWhileInactive) {
    Input_EndOfTurn();
    if (window == nullptr) {
        AdvanceTurn();
        FillInputRecord();
        return;
    }
    SDL_GL_MakeCurrent(window, context);
    const bool paced = framePeriodMs != 0 && !IsDeterministic();
    if (paced) {
        SDL_GL_SetSwapInterval(1);
    }
    const uint32_t now = pacing.now();
    CaptureScriptedFrames();
    // With no display nothing can be seen: the frame stays in the framebuffer for captures. It is
    // finished all the same, or the driver queues every frame never shown and memory grows.
    if (headless) {
        glFinish();
    } else {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (drawingToWindow) {
            PresentDrawnInWindow(w, h);
        } else if (!PresentThroughSharedMemory(window, headless, requestedWidth, requestedHeight, w,
                                               h)) {
            FrameBuffer_PresentToWindow(w, h);
            SDL_GL_SwapWindow(window);
            FrameBuffer_BindForDrawing();
        }
    }
    HonourBringToFront();
    PumpEvents();
    if (paced) {
        if (FrameNeedsPacing(now, lastFrameMs, framePeriodMs)) {
            WaitForFrameEnd(lastFrameMs, pacing);
        }
        lastFrameMs = pacing.now();
    }
    if (waitWhileInactive && Input_Script() == nullptr && !IsDeterministic()) {
        WaitWhileInBackground();
    }
    if (IsMainLoopRunning()) {
        VoiceLayer_EndOfTurn();
    }
    int mouseX = 0, mouseY = 0;
    Input_MousePosition(&mouseX, &mouseY);
    GamepadPlay_EndOfTurn(mouseX, mouseY, Input_TakeArrowsRead());
    AdvanceTurn();
    FillInputRecord();
}

void GameWindow::SetTextureRectangleUse(bool use) { SetTextureRectangleUseFlag(use); }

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

void SetPacingServicesForTesting(const PacingServices* services) {
    pacing = services ? *services : kRealPacing;
}

int32_t GetCursorHideCount() { return cursorHideCount; }

// Only the window changes: the context, its 640 x 480 frame and the game's state stay, and the
// pointer keeps being mapped through the new window size.
void SwitchFullScreen() {
    if (window == nullptr) {
        return;
    }
    if (isFullScreen) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, requestedWidth, requestedHeight);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        isFullScreen = false;
        SDL_SetWindowTitle(window, title);
    } else {
        // As at start-up, the window is first made as large as the desktop itself, so that it
        // covers the screen even where no window manager carries out the full-screen request.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        isFullScreen = true;
    }
}

void ResetCursorHideCount() { cursorHideCount = 0; }
