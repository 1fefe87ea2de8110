// Skipping the X compose table while the display opens.
#include "platform/video/ComposeTableSkip.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kComposeFileVariable = "XCOMPOSEFILE";
} // namespace

bool WillOpenTheXDisplay(const char* askedDriver, const char* display) {
    if (askedDriver != nullptr && askedDriver[0] != '\0') {
        return std::strncmp(askedDriver, "x11", 3) == 0 &&
               (askedDriver[3] == '\0' || askedDriver[3] == ',');
    }
    // Without a driver asked, SDL tries X first, and it opens when a display is named.
    return display != nullptr && display[0] != '\0';
}

ComposeTableSkip::ComposeTableSkip() {
    if (std::getenv(kComposeFileVariable) == nullptr &&
        WillOpenTheXDisplay(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"))) {
        set = setenv(kComposeFileVariable, "/dev/null", 0) == 0;
    }
}

ComposeTableSkip::~ComposeTableSkip() {
    if (set) {
        unsetenv(kComposeFileVariable);
    }
}
