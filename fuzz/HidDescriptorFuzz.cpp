// Fuzz target: a HID report descriptor parsed; a refusal describes nothing, and what is accepted
// is a tree of at most the allowed elements whose cookies count up in the order items made them.
#include "platform/devices/HidDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
// Walks the tree as the items made it (each collection before its children); false on a cookie
// out of order.
bool CookiesInOrder(const std::vector<HidElement>& elements, uint32_t* next, int depth) {
    if (depth > 64) {
        return false;
    }
    for (const HidElement& element : elements) {
        if (element.cookie != (*next)++ || (!element.isCollection && !element.children.empty())) {
            return false;
        }
        if (!CookiesInOrder(element.children, next, depth + 1)) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HidDescriptor descriptor;
    if (!ParseHidDescriptor(data, size, &descriptor)) {
        if (!descriptor.elements.empty() || descriptor.primaryUsage != 0 ||
            descriptor.primaryUsagePage != 0) {
            __builtin_trap(); // a malformed descriptor describes nothing
        }
        return 0;
    }
    uint32_t next = 1;
    if (!CookiesInOrder(descriptor.elements, &next, 0) || next - 1 > 16384) {
        __builtin_trap();
    }
    return 0;
}
