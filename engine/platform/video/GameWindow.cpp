// The game window: SDL window and GL context, the offscreen frame, the gamma fade, the present of
// a frame and the counted hiding of the system cursor. The end of a turn around the present is
// the frame loop's.
#include "platform/video/GameWindow.h"

#include "platform/devices/Gamepad.h"
#include "platform/input/InputWindowLink.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/RunMode.h"
#include "platform/system/SdlAllocations.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/Translation.h"
#include "platform/video/ComposeTableSkip.h"
#include "platform/video/FrameBuffer.h"
#include "platform/video/GLState.h"
#include "platform/video/PresenterChoice.h"
#include "platform/video/RendererThreads.h"
#include "platform/video/SoftwareRenderer.h"
#include "platform/video/WindowManagerCheck.h"
#include "platform/video/WindowState.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {
// The one game window: its SDL window and GL context and everything known about them.
struct WindowObject {
    int16_t requestedWidth = 0, requestedHeight = 0;
    char title[256] = "";
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool isFullScreen = false;
    bool haveSavedGamma = false;
    Uint16 savedGamma[3][256] = {};
    int32_t cursorHideCount = 0;
    bool headless = false;
};
WindowObject theWindow;

// Scales the saved gamma ramps; skipped where the display does not let us set them.
void SetGammaScale(float scale) {
    if (!theWindow.haveSavedGamma || theWindow.window == nullptr) {
        return;
    }
    Uint16 scaled[3][256];
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            scaled[c][i] = static_cast<Uint16>(scale * theWindow.savedGamma[c][i]);
        }
    }
    SDL_SetWindowGammaRamp(theWindow.window, scaled[0], scaled[1], scaled[2]);
}

void FadeToBlack() {
    for (float scale = 1.0f; scale >= 0.0f; scale -= 0.001f) {
        SetGammaScale(scale);
    }
}

bool CreateContext() {
    theWindow.context = SDL_GL_CreateContext(theWindow.window);
    if (theWindow.context == nullptr) {
        ShowMessage(Translate("Could not create context"), "openGL");
        return false;
    }
    if (SDL_GL_MakeCurrent(theWindow.window, theWindow.context) != 0) {
        ShowMessage(Translate("SetCurrentContext failed"), Translate("openGL error"));
        SDL_GL_DeleteContext(theWindow.context);
        theWindow.context = nullptr;
        return false;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(theWindow.window, &w, &h);
    StartPresenting({theWindow.window, theWindow.headless, IsSoftwareRenderer(),
                     theWindow.requestedWidth, theWindow.requestedHeight},
                    w, h);
    return true;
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
            TellOnStandardError(Translate("no display could be opened: %s"), SDL_GetError());
            return false;
        }
    }
    static const InputWindowLink link{WindowToFrame, IsWindowFrontmost,
                                      IsPointerOverPlatformWindow};
    Input_SetWindowLink(&link);
    const char* driver = SDL_GetCurrentVideoDriver();
    theWindow.headless = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL falls back to drawing offscreen when it finds no display; unless that was asked for, a
    // game nobody can see would run forever.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (theWindow.headless && (asked == nullptr || std::strcmp(asked, "offscreen") != 0)) {
        TellOnStandardError("%s", Translate("no display was found to show the game on (is DISPLAY "
                                            "set?)"));
        return false;
    }
    SDL_DisplayMode desktop{};
    // Full screen, a software renderer draws the frame alone: it is enlarged on the processor. The
    // driver is not loaded yet, so a software one is supposed.
    const PresentSetting software{nullptr, false, true, theWindow.requestedWidth,
                                  theWindow.requestedHeight};
    if (!windowed && SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        ChoosePresentWay(software, false, false, desktop.w, desktop.h) !=
            PresentWay::SharedMemory) {
        LimitSoftwareRendererThreads(desktop.w, desktop.h);
    } else {
        LimitSoftwareRendererThreads(theWindow.requestedWidth, theWindow.requestedHeight);
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        ShowMessage(Translate("OpenGL not installed"), Translate("openGL error"));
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
    // Where no window manager carries out the full-screen request, the full-screen window is made
    // as large as the desktop from the start, so that it covers the screen. Where one does, it
    // starts at the frame's size: the library waits (up to 100 ms) for the window's size or place
    // to change when it asks for full screen, and a window already as large as the desktop would
    // not change.
    SDL_Rect bounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, theWindow.requestedWidth,
                    theWindow.requestedHeight};
    if (!windowed && !IsXWindowManagerRunning() && SDL_GetDisplayBounds(0, &bounds) != 0) {
        bounds = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, theWindow.requestedWidth,
                  theWindow.requestedHeight};
    }
    theWindow.window = SDL_CreateWindow(windowed ? " " : theWindow.title, bounds.x, bounds.y,
                                        bounds.w, bounds.h, flags);
    if (theWindow.window == nullptr) {
        // Full screen has no window of its own to fail: what fails there is the pixel format.
        if (!windowed) {
            ShowMessage(Translate("Could not find valid pixel format"), Translate("openGL error"));
        }
        TellOnStandardError(Translate("the window could not be created: %s"), SDL_GetError());
        return false;
    }
    theWindow.haveSavedGamma =
        SDL_GetWindowGammaRamp(theWindow.window, theWindow.savedGamma[0], theWindow.savedGamma[1],
                               theWindow.savedGamma[2]) == 0;
    return true;
}

} // namespace

SDL_Window* PlatformWindow() { return theWindow.window; }

bool HasPlatformContext() { return theWindow.context != nullptr; }

bool IsWindowFrontmost() {
    if (theWindow.window == nullptr) {
        return true;
    }
    // Full screen too is in front only while it has the keyboard focus: another window can be
    // focused over it.
    return (SDL_GetWindowFlags(theWindow.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool IsPointerOverPlatformWindow() {
    return theWindow.window != nullptr && SDL_GetMouseFocus() == theWindow.window;
}

void WindowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    const int screenWidth = GetScreenWidth();
    const int screenHeight = GetScreenHeight();
    int w = screenWidth, h = screenHeight;
    if (theWindow.window) {
        SDL_GetWindowSize(theWindow.window, &w, &h);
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

GameWindow::GameWindow() { theWindow.isFullScreen = false; }

bool GameWindow::CreateGameWindow(int16_t width, int16_t height, int16_t /*depth*/, bool windowed,
                                  const char* windowTitle) {
    std::snprintf(theWindow.title, sizeof theWindow.title, "%s", windowTitle ? windowTitle : "");
    theWindow.requestedWidth = width;
    theWindow.requestedHeight = height;
    FindResourceBase();
    theWindow.isFullScreen = false;
    if (!OpenWindow(windowed)) {
        return false;
    }
    theWindow.cursorHideCount = 0;
    InitInput(windowed ? theWindow.window : nullptr);
    if (!windowed) {
        theWindow.isFullScreen = true;
        FadeToBlack();
        const bool made = CreateContext();
        SetGammaScale(1.0f);
        if (!made) {
            return false;
        }
        // Without a window manager nobody hands the keyboard focus over: take it.
        SDL_RaiseWindow(theWindow.window);
        SDL_SetWindowInputFocus(theWindow.window);
    } else {
        if (!CreateContext()) {
            return false;
        }
        SetWindowTitle(theWindow.title);
        SDL_RaiseWindow(theWindow.window);
    }
    InitGLState(width, height);
    ProbeTextureRectangle();
    ProbeNonPowerOfTwoTextures();
    // Deterministic runs are not paced at all, so the swap must not wait for the display either.
    SDL_GL_SetSwapInterval(IsDeterministic() ? 0 : 1);
    return true;
}

bool MakeWindowCurrent(bool waitForDisplay) {
    if (theWindow.window == nullptr) {
        return false;
    }
    SDL_GL_MakeCurrent(theWindow.window, theWindow.context);
    if (waitForDisplay) {
        SDL_GL_SetSwapInterval(1);
    }
    return true;
}

void PresentToWindow() {
    // SDL keeps the drawable's size: reading it asks nothing of the display.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(theWindow.window, &w, &h);
    PresentInDrawable(w, h);
}

void HonourBringToFront() {
    if (TakeBringToFrontRequest() && theWindow.window) {
        SDL_RestoreWindow(theWindow.window);
        SDL_RaiseWindow(theWindow.window);
        SDL_SetWindowInputFocus(theWindow.window);
    }
}

void GameWindow::SetTextureRectangleUse(bool use) { SetTextureRectangleUseFlag(use); }

void GameWindow::HideSystemCursor() {
    while (theWindow.cursorHideCount >= 0) {
        SDL_ShowCursor(SDL_DISABLE);
        --theWindow.cursorHideCount;
    }
}

void GameWindow::ShowSystemCursor() {
    while (theWindow.cursorHideCount < 0) {
        SDL_ShowCursor(SDL_ENABLE);
        ++theWindow.cursorHideCount;
    }
}

void GameWindow::SetWindowTitle(const char* newTitle) {
    if (newTitle != theWindow.title) {
        std::snprintf(theWindow.title, sizeof theWindow.title, "%s", newTitle ? newTitle : "");
    }
    if (theWindow.window && !theWindow.isFullScreen) {
        SDL_SetWindowTitle(theWindow.window, theWindow.title);
    }
}

int32_t GetCursorHideCount() { return theWindow.cursorHideCount; }

// Only the window changes: the context, its 640 x 480 frame and the game's state stay, and the
// pointer keeps being mapped through the new window size.
void SwitchFullScreen() {
    // The presenter is chosen again for the window's new size at the next frame.
    ReleasePresenter();
    if (theWindow.window == nullptr) {
        return;
    }
    if (theWindow.isFullScreen) {
        SDL_SetWindowFullscreen(theWindow.window, 0);
        SDL_SetWindowBordered(theWindow.window, SDL_TRUE);
        SDL_SetWindowSize(theWindow.window, theWindow.requestedWidth, theWindow.requestedHeight);
        SDL_SetWindowPosition(theWindow.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        theWindow.isFullScreen = false;
        SDL_SetWindowTitle(theWindow.window, theWindow.title);
    } else {
        // As at start-up, the window is first made as large as the desktop itself, so that it
        // covers the screen even where no window manager carries out the full-screen request.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(theWindow.window), &bounds) == 0) {
            SDL_SetWindowBordered(theWindow.window, SDL_FALSE);
            SDL_SetWindowPosition(theWindow.window, bounds.x, bounds.y);
            SDL_SetWindowSize(theWindow.window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(theWindow.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        theWindow.isFullScreen = true;
    }
}
