// Fuzz target: a picture file through Surface::Load on a real (offscreen) GL context, then drawn.
#include "FuzzSupport.h"
#include "graphics/Surface.h"
#include "platform/video/GameWindow.h"

#include <GL/gl.h>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

namespace {
GameWindow* window = nullptr; // lives as long as the process
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fuzz::SilenceMessages();
    // What SDL and the GL driver keep from making the window once is not what is fuzzed here.
    __lsan_disable();
    window = new GameWindow;
    const bool created = window->CreateGameWindow(640, 480, 16, true, "fuzz");
    __lsan_enable();
    if (!created) {
        std::abort();
    }
    window->SetTextureRectangleUse(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::WriteScratch(data, size, ".tga");
    Surface surface;
    // The first byte picks the load options, as the games use them all.
    const uint8_t options = size > 0 ? data[0] : 0;
    surface.SetRepeat((options & 4) != 0);
    if (surface.Load(path.c_str(), (options & 1) != 0, (options & 2) != 0)) {
        SetView(0, 0, 0, 1, true);
        surface.Blit(0, 0, surface.GetWidth(), surface.GetHeight(), 0, 0);
        glFinish(); // the driver draws now, while the texture is there
    }
    return 0;
}
