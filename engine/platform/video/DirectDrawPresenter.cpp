// The frame drawn straight into the window's back buffer is shown by swapping the buffers.
#include "platform/video/Presenter.h"

#include <SDL.h>

namespace {
SDL_Window* window = nullptr;

bool Swap() {
    SDL_GL_SwapWindow(window);
    return true;
}

void Take(const PresentTarget& target) { window = target.window; }

void Nothing() {}

const Presenter kDirectDraw{Swap, Take, Nothing};
} // namespace

const Presenter& DirectDrawPresenter() { return kDirectDraw; }
