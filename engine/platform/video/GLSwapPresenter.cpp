// The offscreen frame blitted into the window's back buffer at the window's scale, then swapped;
// drawing goes back to the offscreen frame for the next turn.
#include "platform/video/FrameBuffer.h"
#include "platform/video/Presenter.h"

#include <SDL.h>

namespace {
PresentTarget shown;

bool BlitAndSwap() {
    FrameBuffer_PresentToWindow(shown.drawableWidth, shown.drawableHeight);
    SDL_GL_SwapWindow(shown.window);
    FrameBuffer_BindForDrawing();
    return true;
}

void Take(const PresentTarget& target) { shown = target; }

void Nothing() {}

const Presenter kGLSwap{BlitAndSwap, Take, Nothing};
} // namespace

const Presenter& GLSwapPresenter() { return kGLSwap; }
