// The renderer's name, read once from the first context that gives it.
#include "platform/video/SoftwareRenderer.h"

#include <SDL_opengl.h>
#include <cstring>
#include <initializer_list>

namespace {
// Unknown (-1) until a context has named its renderer.
int software = -1;

bool NamesSoftwareRenderer(const char* renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(renderer, name) != nullptr) {
            return true;
        }
    }
    return false;
}
} // namespace

bool IsSoftwareRenderer() {
    if (software < 0) {
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (renderer == nullptr) {
            return false;
        }
        software = NamesSoftwareRenderer(renderer);
    }
    return software != 0;
}
