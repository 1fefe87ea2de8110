// The two gamepad slots that discovery fills, and the slot the next joystick goes to; shared by
// discovery and its tests.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kGamepadSlots = 2;
constexpr int kGamepadButtons = 32;
constexpr int kGamepadNameSize = 256;
// The queue depth every pad's queue is created with.
constexpr int kGamepadQueueDepth = 8;
// The name a slot shows until a joystick fills it.
constexpr const char* kGamepadPlaceholderName = "No joystick";

// A pad's event queue: its input node, opened without blocking, and the elements it reports.
struct GamepadQueue {
    int node = -1; // file descriptor, or -1 for none
    int depth = 0;
    std::vector<uint32_t> cookies;
    bool started = false;
};

// One slot.
struct GamepadSlot {
    char productName[kGamepadNameSize] = "";
    GamepadQueue queue;
    uint32_t xCookie = 0, yCookie = 0;
    int32_t xHigh = 0, xLow = 0, yHigh = 0, yLow = 0;
    uint32_t buttonCookies[kGamepadButtons] = {};
    int32_t buttonCount = 0;
    uint32_t left = 0, right = 0, up = 0, down = 0;
    int32_t xValue = 0, yValue = 0;
    uint32_t buttonStates[kGamepadButtons] = {};
    bool enabled = false;
};

extern GamepadSlot gamepads[kGamepadSlots];
// The slot the next joystick found fills.
extern int32_t currentPad;
// The window InitInput was given (nothing reads it).
extern void* inputWindow;
