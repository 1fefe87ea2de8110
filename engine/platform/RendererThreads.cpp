// The software renderer's thread count: a 640 x 480 frame spread over every core costs more in
// waking threads than it saves; one thread draws it within the frame, two draw it full screen.
#include "platform/RendererThreads.h"

#include <cstdlib>

void LimitSoftwareRendererThreads(bool windowed) {
    setenv("LP_NUM_THREADS", windowed ? "1" : "2", 0);
}
