// The machine's HID devices as discovery sees them: libudev over the system's device tree, or a
// folder that stands for the machine's root (PIKORO_DEVICE_ROOT), where tests build fixture trees.
#pragma once
#include <string>
#include <vector>

// One listed HID device: the folder that holds its report descriptor and its input node.
struct HidDevice {
    std::string folder;
    std::string node;
};

// What discovery asks of the device system.
struct HidSystem {
    // Sets the device system up: 0, or the error code why it cannot be.
    int (*open)();
    // Lists the HID devices; false when the search itself fails.
    bool (*list)(std::vector<std::string>* entries);
    // Finds a listed device's folder and node: 0, or the errno why it cannot.
    int (*describe)(const std::string& entry, HidDevice* device);
    // Lets the device system go.
    void (*close)();
};

// The environment variable that points discovery at another device tree.
constexpr const char* kDeviceRootVariable = "PIKORO_DEVICE_ROOT";

// libudev over /sys and /dev.
const HidSystem& UdevHidSystem();

// The tree under PIKORO_DEVICE_ROOT: its sys/class/hidraw listing and its dev folder.
const HidSystem& TreeHidSystem();

// The system discovery uses: the one set for testing, the tree when PIKORO_DEVICE_ROOT is set,
// else libudev.
const HidSystem& ActiveHidSystem();

// Makes discovery use this system, or the usual one again when null (tests only).
void SetHidSystemForTesting(const HidSystem* system);

// True for the errors of a device that vanished or may not be looked at: such a device is
// skipped.
bool IsSkippableDeviceError(int error);
