// The window's presenter, chosen when the window is made and whenever its drawable takes a new
// size, and kept between: a frame is shown by the way already chosen.
#pragma once
#include "platform/video/Presenter.h"

// The ways a frame can reach the screen.
enum class PresentWay { Headless, DirectDraw, SharedMemory, GLSwap };

// What the choice rests on, known once the context exists.
struct PresentSetting {
    SDL_Window* window = nullptr;
    bool headless = false;
    bool softwareRenderer = false;
    int frameWidth = 0, frameHeight = 0;
};

// The presenters of each way, and the step that moves drawing from the window's back buffer to
// the offscreen frame.
struct PresentWays {
    const Presenter* headless;
    const Presenter* directDraw;
    const Presenter* sharedMemory;
    const Presenter* glSwap;
    void (*drawOffscreen)();
};

// The way for a drawable of width x height: nothing shown when headless; the window's own back
// buffer while frames are drawn there and it has the frame's size; shared memory on a software
// renderer unless it was refused; else the GL driver's scaled copy.
PresentWay ChoosePresentWay(const PresentSetting& setting, bool drawingInWindow,
                            bool sharedMemoryRefused, int drawableWidth, int drawableHeight);

// Chooses the presenter of a window just made, whose drawable is width x height; unless it draws
// into the window, frames are drawn offscreen from now on. The presenter is released at exit.
void StartPresenting(const PresentSetting& setting, int drawableWidth, int drawableHeight);

// Shows the frame in a drawable of width x height, choosing again only when the size is new; a
// presenter that fails is replaced by the GL one for good.
void PresentInDrawable(int drawableWidth, int drawableHeight);

// Lets go of the presenter's holdings, before the window is switched or at exit: the next frame
// chooses again.
void ReleasePresenter();

// The way the frames are presented now.
PresentWay CurrentPresentWay();

// Makes the choice use these presenters, or the real ones again when null (tests only).
void SetPresentWaysForTesting(const PresentWays* ways);
