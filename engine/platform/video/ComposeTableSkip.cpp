// Skipping the X compose table while the display opens.
#include "platform/video/ComposeTableSkip.h"

#include <cstdlib>

namespace {
constexpr const char* kComposeFileVariable = "XCOMPOSEFILE";
} // namespace

ComposeTableSkip::ComposeTableSkip() {
    if (std::getenv(kComposeFileVariable) == nullptr) {
        set = setenv(kComposeFileVariable, "/dev/null", 0) == 0;
    }
}

ComposeTableSkip::~ComposeTableSkip() {
    if (set) {
        unsetenv(kComposeFileVariable);
    }
}
