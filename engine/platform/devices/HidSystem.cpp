// Choosing the device system, and which of its errors only mean that one device is gone.
#include "platform/devices/HidSystem.h"

#include <cerrno>
#include <cstdlib>

namespace {
const HidSystem* testing = nullptr;
}

const HidSystem& ActiveHidSystem() {
    if (testing) {
        return *testing;
    }
    const char* root = std::getenv(kDeviceRootVariable);
    return root && *root ? TreeHidSystem() : UdevHidSystem();
}

void SetHidSystemForTesting(const HidSystem* system) { testing = system; }

bool IsSkippableDeviceError(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
    case ELOOP:
    case EACCES:
    case EPERM:
        return true;
    default:
        return false;
    }
}
