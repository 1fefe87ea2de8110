// One way of bringing the drawn frame to the screen, chosen when the window is made or takes a new
// size (PresenterChoice), so that a frame is shown without asking again how.
#pragma once

struct SDL_Window;

// Where the frames go: the window, the frame's size and the window's drawable size.
struct PresentTarget {
    SDL_Window* window = nullptr;
    int frameWidth = 0, frameHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
};

// The three steps of a way of presenting.
struct Presenter {
    // Shows the frame drawn this turn; false, with nothing shown, when this way has failed.
    bool (*present)();
    // Takes the target the next frames are shown in (made, or of a new size).
    void (*resize)(const PresentTarget& target);
    // Lets go of everything this way holds; a later present starts afresh.
    void (*release)();
};

// Nothing is seen: the frame is finished and stays in the offscreen frame for captures.
const Presenter& HeadlessPresenter();

// The frame was drawn straight into the window's back buffer: the buffers are swapped.
const Presenter& DirectDrawPresenter();

// The offscreen frame is read back, enlarged on the processor and put into the X window through a
// shared-memory image.
const Presenter& SharedMemoryPresenter();

// The offscreen frame is scaled into the window's back buffer by the GL driver, then swapped.
const Presenter& GLSwapPresenter();
