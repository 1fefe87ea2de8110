// The choice of the window's presenter and the frames shown through it.
#include "platform/video/PresenterChoice.h"

#include "platform/video/DirectDraw.h"
#include "platform/video/FrameBuffer.h"
#include "platform/video/SharedMemoryPresent.h"

#include <cstdlib>

namespace {
// Declared ahead of its body because kRealWays below needs its address, while the body reads
// choice, which in turn points at kRealWays.
void CreateOffscreenFrame();

const PresentWays kRealWays{&HeadlessPresenter(), &DirectDrawPresenter(), &SharedMemoryPresenter(),
                            &GLSwapPresenter(), CreateOffscreenFrame};

struct Choice {
    const PresentWays* ways = &kRealWays;
    PresentSetting setting;
    PresentTarget target;
    PresentWay way = PresentWay::GLSwap;
    const Presenter* presenter = nullptr;
    bool drawingInWindow = false;
    bool sharedMemoryRefused = false;
    // True while the presenter holds nothing; PresentInDrawable then chooses again even when the
    // size is unchanged.
    bool released = true;
    bool releaseAtExitRegistered = false;
};
Choice choice;

void CreateOffscreenFrame() {
    FrameBuffer_Create(choice.setting.frameWidth, choice.setting.frameHeight);
}

const Presenter* PresenterOf(PresentWay way) {
    switch (way) {
    case PresentWay::Headless:
        return choice.ways->headless;
    case PresentWay::DirectDraw:
        return choice.ways->directDraw;
    case PresentWay::SharedMemory:
        return choice.ways->sharedMemory;
    case PresentWay::GLSwap:
        break;
    }
    return choice.ways->glSwap;
}

// Calling this twice is harmless, since the flag stops a second release. The presenter pointer
// stays set, so a later PresentInDrawable can still choose again.
void Release() {
    if (choice.presenter != nullptr && !choice.released) {
        choice.presenter->release();
    }
    choice.released = true;
}

// Takes the way for the next frames, the old one released first.
void Take(PresentWay way) {
    // A way that stays the same keeps its holdings and is only told the new target through resize.
    if (way != choice.way) {
        Release();
    }
    choice.way = way;
    choice.presenter = PresenterOf(way);
    choice.presenter->resize(choice.target);
    choice.released = false;
}

// The presenter failed (the X server refused the shared image): GL shows the frames from now on.
void FallBackToGL() {
    Release();
    // Keeps later size changes from choosing shared memory again; only StartPresenting clears it.
    choice.sharedMemoryRefused = true;
    Take(PresentWay::GLSwap);
}

// Chooses for a drawable of a new size; true when that already showed the frame (it was drawn in
// the window, which the next frames leave).
bool TakeSize(int drawableWidth, int drawableHeight) {
    choice.target.drawableWidth = drawableWidth;
    choice.target.drawableHeight = drawableHeight;
    const PresentWay way =
        ChoosePresentWay(choice.setting, choice.drawingInWindow, choice.sharedMemoryRefused,
                         drawableWidth, drawableHeight);
    // The finished frame is still in the window's back buffer, so the old way must show it before
    // drawing moves offscreen. With a 640 x 480 frame and a drawable grown to 1280 x 960, this
    // frame is swapped as it is and the next one goes through the new way.
    if (choice.way == PresentWay::DirectDraw && way != PresentWay::DirectDraw) {
        choice.presenter->present();
        choice.drawingInWindow = false;
        choice.ways->drawOffscreen();
        Take(way);
        return true;
    }
    Take(way);
    return false;
}
} // namespace

PresentWay ChoosePresentWay(const PresentSetting& setting, bool drawingInWindow,
                            bool sharedMemoryRefused, int drawableWidth, int drawableHeight) {
    if (setting.headless) {
        return PresentWay::Headless;
    }
    // Once drawing has moved offscreen the flag is false, so a window back at the frame's size
    // still doesn't return to direct drawing.
    if (drawingInWindow &&
        ShouldDrawStraightToWindow(setting.softwareRenderer, drawableWidth, drawableHeight,
                                   setting.frameWidth, setting.frameHeight)) {
        return PresentWay::DirectDraw;
    }
    if (!sharedMemoryRefused &&
        ShouldPresentThroughSharedMemory(false, setting.softwareRenderer, setting.frameWidth,
                                         setting.frameHeight, drawableWidth, drawableHeight)) {
        return PresentWay::SharedMemory;
    }
    return PresentWay::GLSwap;
}

void StartPresenting(const PresentSetting& setting, int drawableWidth, int drawableHeight) {
    // Must come before the new choice overwrites the presenter, or the old one's holdings would
    // never be let go.
    Release();
    choice.setting = setting;
    choice.target = PresentTarget{setting.window, setting.frameWidth, setting.frameHeight,
                                  drawableWidth, drawableHeight};
    choice.sharedMemoryRefused = false;
    // Passing true lets direct drawing compete for a new window; drawingInWindow then records
    // whether it won.
    choice.way = ChoosePresentWay(setting, true, false, drawableWidth, drawableHeight);
    choice.drawingInWindow = choice.way == PresentWay::DirectDraw;
    if (!choice.drawingInWindow) {
        // CreateOffscreenFrame takes its size from choice.setting, which is why the setting is
        // stored first.
        choice.ways->drawOffscreen();
    }
    choice.presenter = PresenterOf(choice.way);
    choice.presenter->resize(choice.target);
    choice.released = false;
    if (!choice.releaseAtExitRegistered) {
        // atexit gives 0 on success, so a failed registration is tried again at the next start,
        // and a successful one is never repeated.
        choice.releaseAtExitRegistered = std::atexit(ReleasePresenter) == 0;
    }
}

void PresentInDrawable(int drawableWidth, int drawableHeight) {
    if (choice.presenter == nullptr) {
        return;
    }
    // TakeSize runs only after a release or a size change, and its true means the frame has been
    // shown already.
    if ((choice.released || drawableWidth != choice.target.drawableWidth ||
         drawableHeight != choice.target.drawableHeight) &&
        TakeSize(drawableWidth, drawableHeight)) {
        return;
    }
    // A failed present has shown nothing, so the same frame goes out through GL within this call.
    if (!choice.presenter->present()) {
        FallBackToGL();
        choice.presenter->present();
    }
}

void ReleasePresenter() { Release(); }

PresentWay CurrentPresentWay() { return choice.way; }

void SetPresentWaysForTesting(const PresentWays* ways) {
    // The presenter in use stays until the next choice.
    choice.ways = ways != nullptr ? ways : &kRealWays;
}
