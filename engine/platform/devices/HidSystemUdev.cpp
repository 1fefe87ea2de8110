// The device system of a running machine: libudev lists the hidraw devices and finds, for each,
// the hid device above it (whose folder holds the report descriptor) and its node under /dev.
#include "platform/devices/HidSystem.h"

#include <cerrno>
#include <libudev.h>

namespace {
udev* context = nullptr;

int Open() {
    errno = 0;
    context = udev_new();
    if (context == nullptr) {
        return errno != 0 ? errno : ENOMEM;
    }
    return 0;
}

bool List(std::vector<std::string>* entries) {
    udev_enumerate* search = udev_enumerate_new(context);
    if (search == nullptr) {
        return false;
    }
    const bool searched = udev_enumerate_add_match_subsystem(search, "hidraw") >= 0 &&
                          udev_enumerate_scan_devices(search) >= 0;
    for (udev_list_entry* entry = searched ? udev_enumerate_get_list_entry(search) : nullptr;
         entry != nullptr; entry = udev_list_entry_get_next(entry)) {
        entries->push_back(udev_list_entry_get_name(entry));
    }
    udev_enumerate_unref(search);
    return searched;
}

int Describe(const std::string& syspath, HidDevice* device) {
    errno = 0;
    udev_device* hidraw = udev_device_new_from_syspath(context, syspath.c_str());
    if (hidraw == nullptr) {
        return errno != 0 ? errno : ENODEV;
    }
    // The parent belongs to the hidraw device and goes with it.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    const char* node = udev_device_get_devnode(hidraw);
    int result = ENODEV;
    if (hid != nullptr && node != nullptr && udev_device_get_syspath(hid) != nullptr) {
        device->folder = udev_device_get_syspath(hid);
        device->node = node;
        result = 0;
    }
    udev_device_unref(hidraw);
    return result;
}

void Close() {
    udev_unref(context);
    context = nullptr;
}

const HidSystem kUdev{Open, List, Describe, Close};
} // namespace

const HidSystem& UdevHidSystem() { return kUdev; }
