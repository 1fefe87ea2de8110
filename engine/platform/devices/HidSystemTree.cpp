// A device tree under a root folder, laid out as the kernel lays out /sys and /dev: the hidraw
// class lists links to the hidraw devices, each one's "device" link leads to its hid device, and
// its uevent names its node under dev.
#include "platform/devices/HidSystem.h"

#include "platform/devices/SysfsFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>

namespace {
std::string Root() {
    const char* root = std::getenv(kDeviceRootVariable);
    return root ? root : "";
}

int Open() { return 0; }

bool List(std::vector<std::string>* entries) {
    const std::string folder = Root() + "/sys/class/hidraw";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            names.push_back(entry->d_name);
        }
    }
    closedir(dir);
    // hidraw2 before hidraw10, as the kernel numbered them.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strverscmp(a.c_str(), b.c_str()) < 0;
    });
    for (const std::string& name : names) {
        entries->push_back(folder + "/" + name);
    }
    return true;
}

// The real path of a file, or the errno why there is none.
int Resolve(const std::string& path, std::string* resolved) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) {
        return errno;
    }
    *resolved = buffer;
    return 0;
}

int Describe(const std::string& entry, HidDevice* device) {
    std::string hidraw;
    if (const int error = Resolve(entry, &hidraw)) {
        return error;
    }
    if (const int error = Resolve(hidraw + "/device", &device->folder)) {
        return error;
    }
    std::string name;
    if (!ReadUeventValue(hidraw + "/uevent", "DEVNAME", &name) || name.empty()) {
        return ENODEV;
    }
    device->node = Root() + "/dev/" + name;
    return 0;
}

void Close() {}

const HidSystem kTree{Open, List, Describe, Close};
} // namespace

const HidSystem& TreeHidSystem() { return kTree; }
