// HID report descriptors read into the tree of elements a joystick is recognised by: the device's
// primary usage, its collections with their children, and one element per usage of each item.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The kernel never hands out a longer descriptor.
constexpr size_t kHidMaxDescriptorSize = 4096;

// One element: a collection with its children, or a field of an input, output or feature report.
struct HidElement {
    uint32_t cookie = 0; // 1, 2, ... in the order the descriptor's items create elements
    uint32_t usagePage = 0;
    uint32_t usage = 0;
    int64_t min = 0, max = 0; // the logical range
    bool isCollection = false;
    std::vector<HidElement> children;
};

// A whole descriptor: the usage of its first application collection and its top-level elements.
struct HidDescriptor {
    uint32_t primaryUsagePage = 0;
    uint32_t primaryUsage = 0;
    std::vector<HidElement> elements;
};

// Parses a descriptor without reading past its end; false, with nothing described, when it is
// malformed (an item cut short, unbalanced collections or push and pop, too many usages).
bool ParseHidDescriptor(const uint8_t* data, size_t size, HidDescriptor* out);
