// The shared-memory present as a presenter: the image is made at the first frame of each size,
// and a refusal of the system or the X server is told by the present, once.
#include "platform/video/Presenter.h"
#include "platform/video/SharedMemoryPresent.h"

namespace {
PresentTarget shown;

bool Show() {
    return ShowThroughSharedMemory(shown.window, shown.frameWidth, shown.frameHeight,
                                   shown.drawableWidth, shown.drawableHeight);
}

void Take(const PresentTarget& target) { shown = target; }

const Presenter kSharedMemory{Show, Take, ReleaseSharedMemoryPresent};
} // namespace

const Presenter& SharedMemoryPresenter() { return kSharedMemory; }
