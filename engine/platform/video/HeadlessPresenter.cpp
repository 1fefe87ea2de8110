// With no display nothing can be seen: the frame stays in the framebuffer for captures. It is
// finished all the same, or the driver queues every frame never shown and memory grows.
#include "platform/video/Presenter.h"

#include <SDL_opengl.h>

namespace {
bool Finish() {
    glFinish();
    return true;
}

void Keep(const PresentTarget&) {}

void Nothing() {}

const Presenter kHeadless{Finish, Keep, Nothing};
} // namespace

const Presenter& HeadlessPresenter() { return kHeadless; }
