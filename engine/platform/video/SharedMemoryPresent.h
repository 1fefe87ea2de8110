// Showing the offscreen frame on a software renderer without the GL driver's scaled blit: the frame
// is read back, enlarged on the processor (by a whole number pixel for pixel, else filtered) and
// put into the X window through a shared-memory image.
#pragma once

struct SDL_Window;

// True when the frame is better shown through shared memory: a real window on a software
// renderer, whose scaled blit costs more than enlarging the frame on the processor.
bool ShouldPresentThroughSharedMemory(bool headless, bool softwareRenderer, int frameWidth,
                                      int frameHeight, int drawableWidth, int drawableHeight);

// Shows the current read framebuffer's frameWidth x frameHeight frame in the window's
// drawableWidth x drawableHeight, letterboxed to its aspect with black bars cleared once an image;
// the image is made whenever the size is new. False, with nothing shown, when the X server or the
// system's shared memory refuses it: the path is then left untried until the release.
bool ShowThroughSharedMemory(SDL_Window* window, int frameWidth, int frameHeight, int drawableWidth,
                             int drawableHeight);

// Shows the current read framebuffer's frameWidth x frameHeight frame in the window's
// drawableWidth x drawableHeight; false, with nothing shown, when this path does not apply or the
// X server offers no shared memory; a size the path does not take lets go of the image.
bool PresentThroughSharedMemory(SDL_Window* window, bool headless, int frameWidth, int frameHeight,
                                int drawableWidth, int drawableHeight);

// True once a frame has been shown through shared memory.
bool HasPresentedThroughSharedMemory();

// Lets go of the shared image, its segment and its drawing context; the next present starts
// afresh. Done at exit too.
void ReleaseSharedMemoryPresent();
