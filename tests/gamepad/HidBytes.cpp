// The test descriptors' items and whole devices.
#include "HidBytes.h"

namespace hid {

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes UsagePage(uint8_t page) { return {0x05, page}; }
Bytes Usage(uint8_t usage) { return {0x09, usage}; }
// The item's four data bytes run lowest first, so the usage comes before its page:
// ExtendedUsage(1, 4) gives 0B 04 00 01 00.
Bytes ExtendedUsage(uint16_t page, uint16_t usage) {
    return {0x0B, static_cast<uint8_t>(usage), static_cast<uint8_t>(usage >> 8),
            static_cast<uint8_t>(page), static_cast<uint8_t>(page >> 8)};
}
Bytes UsageMin(uint8_t usage) { return {0x19, usage}; }
Bytes UsageMax(uint8_t usage) { return {0x29, usage}; }
// A negative value is stored in two's complement: -127 becomes 0x81 and -1 becomes 0xFF. Whether
// such a byte means a negative number is up to the reader.
Bytes LogicalMin(int8_t value) { return {0x15, static_cast<uint8_t>(value)}; }
Bytes LogicalMax(int8_t value) { return {0x25, static_cast<uint8_t>(value)}; }
// A one-byte maximum cannot hold 1023; here it becomes 26 FF 03, low byte first.
Bytes LogicalMax16(int16_t value) {
    return {0x26, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}
Bytes LogicalMax32(int32_t value) {
    // Converted to unsigned first, so the shifts move plain bits whatever the sign.
    const uint32_t v = static_cast<uint32_t>(value);
    return {0x27, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}
Bytes ReportSize(uint8_t bits) { return {0x75, bits}; }
Bytes ReportCount(uint8_t count) { return {0x95, count}; }
Bytes Input(uint8_t flags) { return {0x81, flags}; }
Bytes Collection(uint8_t kind) { return {0xA1, kind}; }
Bytes EndCollection() { return {0xC0}; }
Bytes Push() { return {0xA4}; }
Bytes Pop() { return {0xB4}; }

Bytes Stick(uint8_t usage, int buttons) {
    // The same n sets the last button usage and the number of one-bit fields, so each button field
    // has its own usage. It is one byte wide: keep buttons within 1 to 255.
    const uint8_t n = static_cast<uint8_t>(buttons);
    return Cat({UsagePage(1), Usage(usage), Collection(1),                         //
                LogicalMin(0), LogicalMax16(1023), ReportSize(16), ReportCount(2), //
                Usage(0x30), Usage(0x31), Input(2),                                //
                UsagePage(9), UsageMin(1), UsageMax(n), LogicalMin(0), LogicalMax(1), ReportSize(1),
                ReportCount(n), Input(2), //
                EndCollection()});
}

Bytes Joystick(int buttons) { return Stick(4, buttons); }

Bytes Keyboard() {
    // Eight one-bit fields for the modifier keys, usages 0xE0 to 0xE7.
    return Cat({UsagePage(1), Usage(6), Collection(1), UsagePage(7), UsageMin(0xE0), UsageMax(0xE7),
                LogicalMin(0), LogicalMax(1), ReportSize(1), ReportCount(8), Input(2),
                EndCollection()});
}

Bytes Mouse() {
    // Page and logical range are global items that carry over, so page 1 and a new range are set
    // again after the buttons. Input(6) marks the two movements as relative.
    return Cat({UsagePage(1),  Usage(2),         Collection(1),   Usage(1),      Collection(0),
                UsagePage(9),  UsageMin(1),      UsageMax(3),     LogicalMin(0), LogicalMax(1),
                ReportSize(1), ReportCount(3),   Input(2),        UsagePage(1),  Usage(0x30),
                Usage(0x31),   LogicalMin(-127), LogicalMax(127), ReportSize(8), ReportCount(2),
                Input(6),      EndCollection(),  EndCollection()});
}

} // namespace hid
