// HID report descriptors written item by item for the tests: the items they use, and whole
// descriptors of a joystick, a game pad, a keyboard and a mouse.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace hid {

using Bytes = std::vector<uint8_t>;

// The pieces joined in order.
Bytes Cat(std::initializer_list<Bytes> parts);

Bytes UsagePage(uint8_t page);
Bytes Usage(uint8_t usage);
// A usage written in four bytes, its page in the upper two.
Bytes ExtendedUsage(uint16_t page, uint16_t usage);
Bytes UsageMin(uint8_t usage);
Bytes UsageMax(uint8_t usage);
Bytes LogicalMin(int8_t value);
Bytes LogicalMax(int8_t value);
Bytes LogicalMax16(int16_t value);
Bytes LogicalMax32(int32_t value);
Bytes ReportSize(uint8_t bits);
Bytes ReportCount(uint8_t count);
// An input item; 2 is a variable, 0 an array.
Bytes Input(uint8_t flags);
Bytes Collection(uint8_t kind); // 0 physical, 1 application, 2 logical
Bytes EndCollection();
Bytes Push();
Bytes Pop();

// X and Y from 0 to 1023 (cookies 2 and 3) and buttons 1..buttons (cookies 4 on), in an
// application collection (cookie 1) of the given usage: 4 joystick, 5 game pad.
Bytes Stick(uint8_t usage, int buttons);
Bytes Joystick(int buttons = 4);
Bytes Keyboard();
Bytes Mouse();

} // namespace hid
