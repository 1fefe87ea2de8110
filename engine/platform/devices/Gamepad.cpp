// Gamepad discovery: the slots cleared, the HID devices listed, each one's report descriptor read
// and filtered for joysticks (generic desktop page, joystick usage), its elements scanned for the
// X and Y axes and buttons 1 to 32, and its input node opened as the slot's queue.
#include "platform/devices/Gamepad.h"

#include "platform/devices/GamepadState.h"
#include "platform/devices/HidDescriptor.h"
#include "platform/devices/HidSystem.h"
#include "platform/devices/SysfsFiles.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

GamepadSlot gamepads[kGamepadSlots];
int32_t currentPad = 0;
void* inputWindow = nullptr;

namespace {
constexpr int kFatalExitStatus = 71;
constexpr uint32_t kGenericDesktopPage = 1;
constexpr uint32_t kJoystickUsage = 4;
constexpr uint32_t kButtonPage = 9;
constexpr uint32_t kXUsage = 48;
constexpr uint32_t kYUsage = 49;

[[noreturn]] void FailWithCode(const char* message, int code) {
    std::fprintf(stderr, "%s - %d(%x,%d)\n", message, code, static_cast<unsigned>(code),
                 code & 0xFFFFFF);
    std::fflush(stderr);
    std::exit(kFatalExitStatus);
}

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    std::exit(kFatalExitStatus);
}

void ClearSlot(GamepadSlot* slot) {
    slot->buttonCount = 0;
    std::memset(slot->buttonStates, 0, sizeof slot->buttonStates);
    slot->xHigh = slot->xLow = slot->yHigh = slot->yLow = 0;
    slot->left = slot->right = slot->up = slot->down = 0;
    slot->xValue = slot->yValue = 0;
    std::snprintf(slot->productName, sizeof slot->productName, "%s", kGamepadPlaceholderName);
}

// At most 255 bytes of the name, never ending inside a UTF-8 character.
void CopyProductName(const std::string& name, GamepadSlot* slot) {
    size_t length = std::min(name.size(), sizeof slot->productName - 1);
    while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80) {
        --length;
    }
    std::memcpy(slot->productName, name.data(), length);
    slot->productName[length] = '\0';
}

// High and low thresholds of an axis: halfway from its middle to either end, every halving an
// arithmetic shift (rounding toward minus infinity); worked in 64 bits so no sum overflows.
void AxisThresholds(const HidElement& axis, int32_t* high, int32_t* low) {
    const int64_t mid = (axis.min + axis.max) >> 1;
    const auto narrow = [](int64_t v) {
        return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
    };
    *high = narrow((axis.max + mid) >> 1);
    *low = narrow((axis.min + mid) >> 1);
}

void Examine(const HidElement& element, GamepadSlot* slot) {
    if (element.usagePage == kGenericDesktopPage && element.usage == kXUsage) {
        slot->xCookie = element.cookie;
        AxisThresholds(element, &slot->xHigh, &slot->xLow);
    } else if (element.usagePage == kGenericDesktopPage && element.usage == kYUsage) {
        slot->yCookie = element.cookie;
        AxisThresholds(element, &slot->yHigh, &slot->yLow);
    } else if (element.usagePage == kButtonPage && element.usage >= 1 &&
               element.usage <= kGamepadButtons) {
        slot->buttonCookies[element.usage - 1] = element.cookie;
        ++slot->buttonCount;
    }
}

// Depth first: each element's own children before the element itself.
void ScanElements(const std::vector<HidElement>& elements, GamepadSlot* slot) {
    for (const HidElement& element : elements) {
        ScanElements(element.children, slot);
        Examine(element, slot);
    }
}

void CloseQueue(GamepadQueue* queue) {
    if (queue->node >= 0) {
        close(queue->node);
    }
    *queue = GamepadQueue();
}

// The queue reports the X axis, the Y axis and the buttons found; a count grown past the 32
// cookies kept (by a device naming a button twice) adds no more than those 32.
GamepadQueue MakeQueue(int node, const GamepadSlot& slot) {
    GamepadQueue queue;
    queue.node = node;
    queue.depth = kGamepadQueueDepth;
    queue.cookies.push_back(slot.xCookie);
    queue.cookies.push_back(slot.yCookie);
    const int32_t buttons = std::min<int32_t>(slot.buttonCount, kGamepadButtons);
    for (int32_t i = 0; i < buttons; ++i) {
        queue.cookies.push_back(slot.buttonCookies[i]);
    }
    queue.started = true;
    return queue;
}

// A device whose descriptor cannot be read or parsed, or that is no joystick, or whose node
// cannot be opened, leaves the slots as they were.
void TakeIfJoystick(const HidDevice& device) {
    std::vector<uint8_t> bytes;
    HidDescriptor descriptor;
    if (!ReadSmallFile(device.folder + "/report_descriptor", kHidMaxDescriptorSize, &bytes) ||
        !ParseHidDescriptor(bytes.data(), bytes.size(), &descriptor)) {
        return;
    }
    if (descriptor.primaryUsage != kJoystickUsage ||
        descriptor.primaryUsagePage != kGenericDesktopPage) {
        return;
    }
    GamepadSlot& slot = gamepads[currentPad];
    GamepadSlot found = slot;
    std::string name;
    ReadUeventValue(device.folder + "/uevent", "HID_NAME", &name);
    CopyProductName(name, &found);
    ScanElements(descriptor.elements, &found);
    const int node = open(device.node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (node < 0) {
        return;
    }
    // The joystick replaced in this slot lets its node go.
    CloseQueue(&found.queue);
    found.queue = MakeQueue(node, found);
    slot = found;
    if (currentPad <= 0) {
        ++currentPad;
    }
}

void Discover() {
    const HidSystem& system = ActiveHidSystem();
    if (const int code = system.open()) {
        FailWithCode("Couldn't create a master I/O Kit  Port.", code);
    }
    std::vector<std::string> entries;
    if (!system.list(&entries)) {
        std::fflush(stdout);
        system.close();
        return;
    }
    currentPad = 0;
    for (const std::string& entry : entries) {
        HidDevice device;
        if (const int error = system.describe(entry, &device)) {
            if (IsSkippableDeviceError(error)) {
                continue;
            }
            Fail("Couldn't create HID class device  interface");
        }
        TakeIfJoystick(device);
    }
    system.close();
}
} // namespace

void InitInput(SDL_Window* window) {
    inputWindow = window;
    GamepadInit();
    for (GamepadSlot& slot : gamepads) {
        slot.enabled = false;
    }
}

void GamepadInit() {
    for (GamepadSlot& slot : gamepads) {
        ClearSlot(&slot);
    }
    Discover();
}
