// The shared-memory present: one X image the size of the window, refilled every frame from the
// frame read back from GL, and put into the window with the MIT-SHM extension.
#include "platform/video/SharedMemoryPresent.h"

#include "platform/video/FilteredScale.h"
#include "platform/video/FrameBuffer.h"
#include "platform/video/SharedMemoryCalls.h"
#include "platform/video/SoftwareRenderer.h"
#include "platform/video/WholeScale.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
struct SharedImage {
    Display* display = nullptr;
    Window xWindow = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int width = 0, height = 0;
};

SharedImage shared;
// Unknown (-1) until first asked; then whether this path is taken at all.
int usable = -1;
bool presented = false;
bool attachFailed = false;
bool releaseAtExitRegistered = false;
std::vector<uint32_t> frame;

int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

// Lets go of the image: the server's attachment, then ours. The segment was marked for removal
// once attached, so it goes with the last of them.
void DropImage() {
    if (shared.image == nullptr) {
        return;
    }
    XShmDetach(shared.display, &shared.segment);
    XSync(shared.display, False);
    XDestroyImage(shared.image);
    ActiveSharedMemoryCalls().detach(shared.segment.shmaddr);
    shared.image = nullptr;
    shared.segment = XShmSegmentInfo{};
}

// Drops the image and the drawing context: nothing of this path is left in the server.
void Disconnect() {
    DropImage();
    if (shared.gc != nullptr) {
        XFreeGC(shared.display, shared.gc);
    }
    shared = SharedImage{};
}

bool HasFrameLayout(const XImage& image) {
    return image.bits_per_pixel == 32 && image.red_mask == 0xff0000 && image.green_mask == 0xff00 &&
           image.blue_mask == 0xff && image.byte_order == LSBFirst;
}

// True when the server has attached the segment too.
bool AttachInServer() {
    attachFailed = false;
    XSync(shared.display, False);
    auto previous = XSetErrorHandler(NoteAttachError);
    const bool attached = XShmAttach(shared.display, &shared.segment) &&
                          (XSync(shared.display, False), !attachFailed);
    XSetErrorHandler(previous);
    return attached;
}

// A shared image of width x height for the window, in a 32-bit pixel layout that matches GL's
// BGRA bytes; false, with nothing left behind, when the server, the visual or the system's shared
// memory does not allow it.
bool MakeImage(int width, int height) {
    DropImage();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(shared.display, shared.xWindow, &attributes)) {
        return false;
    }
    // The image keeps the address of the segment's details: they are filled in below.
    XImage* image = XShmCreateImage(shared.display, attributes.visual, attributes.depth, ZPixmap,
                                    nullptr, &shared.segment, width, height);
    if (image == nullptr) {
        return false;
    }
    const SharedMemoryCalls& calls = ActiveSharedMemoryCalls();
    const int id = HasFrameLayout(*image)
                       ? calls.create(static_cast<size_t>(image->bytes_per_line) * height)
                       : -1;
    if (id < 0) {
        XDestroyImage(image);
        return false;
    }
    void* address = calls.attach(id);
    const bool mapped = address != nullptr && address != reinterpret_cast<void*>(-1);
    shared.segment.shmid = id;
    shared.segment.shmaddr = mapped ? static_cast<char*>(address) : nullptr;
    shared.segment.readOnly = False;
    const bool attached = mapped && AttachInServer();
    // The segment goes once both sides have let go of it.
    calls.remove(id);
    if (!attached) {
        if (mapped) {
            calls.detach(address);
        }
        XDestroyImage(image);
        shared.segment = XShmSegmentInfo{};
        return false;
    }
    image->data = shared.segment.shmaddr;
    // The bars around the frame are black for as long as the image lives.
    std::memset(image->data, 0, static_cast<size_t>(image->bytes_per_line) * height);
    shared.image = image;
    shared.width = width;
    shared.height = height;
    return true;
}

bool Connect(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    shared.display = info.info.x11.display;
    shared.xWindow = info.info.x11.window;
    if (!XShmQueryExtension(shared.display)) {
        return false;
    }
    shared.gc = XCreateGC(shared.display, shared.xWindow, 0, nullptr);
    if (!releaseAtExitRegistered) {
        // A program that leaves by exit() lets go of the image before the display goes.
        releaseAtExitRegistered = std::atexit(ReleaseSharedMemoryPresent) == 0;
    }
    return shared.gc != nullptr;
}
} // namespace

bool ShouldPresentThroughSharedMemory(bool headless, bool softwareRenderer, int frameWidth,
                                      int frameHeight, int drawableWidth, int drawableHeight) {
    return !headless && softwareRenderer && frameWidth > 0 && frameHeight > 0 &&
           drawableWidth > 0 && drawableHeight > 0;
}

bool ShowThroughSharedMemory(SDL_Window* window, int frameWidth, int frameHeight, int drawableWidth,
                             int drawableHeight) {
    if (usable < 0) {
        usable = Connect(window);
    }
    if (!usable) {
        return false;
    }
    if ((shared.image == nullptr || shared.width != drawableWidth ||
         shared.height != drawableHeight) &&
        !MakeImage(drawableWidth, drawableHeight)) {
        Disconnect();
        usable = 0;
        return false;
    }
    frame.resize(static_cast<size_t>(frameWidth) * frameHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_BGRA, GL_UNSIGNED_BYTE, frame.data());
    int x, y, w, h;
    FrameBuffer_ViewportInWindow(drawableWidth, drawableHeight, &x, &y, &w, &h);
    auto* pixels = reinterpret_cast<uint32_t*>(shared.image->data);
    const int stride = shared.image->bytes_per_line / 4;
    const int factor = WholeScaleFactor(frameWidth, frameHeight, w, h);
    if (factor > 0) {
        EnlargeFrameWhole(frame.data(), frameWidth, frameHeight, factor, pixels, drawableWidth,
                          drawableHeight, stride, x, y);
    } else {
        // GL's y runs from the bottom, the image's rows from the top.
        EnlargeFrameFiltered(frame.data(), frameWidth, frameHeight, pixels, drawableWidth,
                             drawableHeight, stride, x, drawableHeight - y - h, w, h);
    }
    XShmPutImage(shared.display, shared.xWindow, shared.gc, shared.image, 0, 0, 0, 0,
                 static_cast<unsigned>(drawableWidth), static_cast<unsigned>(drawableHeight),
                 False);
    // The image is refilled next frame only once the server has copied this one.
    XSync(shared.display, False);
    presented = true;
    return true;
}

bool PresentThroughSharedMemory(SDL_Window* window, bool headless, int frameWidth, int frameHeight,
                                int drawableWidth, int drawableHeight) {
    if (!ShouldPresentThroughSharedMemory(headless, IsSoftwareRenderer(), frameWidth, frameHeight,
                                          drawableWidth, drawableHeight)) {
        // An image of another size is of no use until the window has one that fits again.
        DropImage();
        return false;
    }
    return ShowThroughSharedMemory(window, frameWidth, frameHeight, drawableWidth, drawableHeight);
}

bool HasPresentedThroughSharedMemory() { return presented; }

void ReleaseSharedMemoryPresent() {
    Disconnect();
    usable = -1;
}
