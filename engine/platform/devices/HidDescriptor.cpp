// The HID report descriptor parser: short and long items, the global state with its push and pop
// stack, local usages and usage ranges, and main items turned into elements.
#include "platform/devices/HidDescriptor.h"

namespace {
// Bounds that keep a hostile descriptor's cost small; real devices stay far below them.
constexpr size_t kMaxGlobalStack = 16;
constexpr size_t kMaxCollectionDepth = 32;
constexpr size_t kMaxUsages = 12288; // per main item, as the kernel allows
constexpr size_t kMaxElements = 16384;

enum ItemType { kMain = 0, kGlobal = 1, kLocal = 2, kReserved = 3 };
enum MainTag { kInput = 8, kOutput = 9, kCollection = 10, kFeature = 11, kEndCollection = 12 };
enum GlobalTag {
    kUsagePage = 0,
    kLogicalMin = 1,
    kLogicalMax = 2,
    kReportCount = 9,
    kPush = 10,
    kPop = 11
};
enum LocalTag { kUsage = 0, kUsageMin = 1, kUsageMax = 2 };
constexpr uint8_t kLongItem = 0xFE;
constexpr uint32_t kApplicationCollection = 1;
constexpr uint32_t kVariableFlag = 0x02;

struct GlobalState {
    uint32_t usagePage = 0;
    int64_t logicalMin = 0;
    uint32_t logicalMaxBits = 0; // as written: signed or not depends on the minimum
    size_t logicalMaxSize = 0;
    uint32_t reportCount = 0;
};

// A usage as written: with one or two bytes it takes the usage page in force at the main item.
struct LocalUsage {
    uint32_t value;
    bool extended;
};

struct LocalState {
    std::vector<LocalUsage> usages;
    bool haveMin = false, haveMax = false;
    LocalUsage rangeMin{0, false}, rangeMax{0, false};
};

int64_t SignExtend(uint32_t bits, size_t size) {
    switch (size) {
    case 1:
        return static_cast<int8_t>(bits);
    case 2:
        return static_cast<int16_t>(bits);
    case 4:
        return static_cast<int32_t>(bits);
    default:
        return 0;
    }
}

class Parser {
  public:
    explicit Parser(HidDescriptor* out) : out(out) { open.push_back(&out->elements); }

    bool Item(uint8_t type, uint8_t tag, uint32_t bits, size_t size) {
        switch (type) {
        case kMain:
            return Main(tag, bits);
        case kGlobal:
            return Global(tag, bits, size);
        case kLocal:
            return Local(tag, bits, size);
        default:
            return false;
        }
    }

    bool Finish() const { return open.size() == 1; }

  private:
    bool Global(uint8_t tag, uint32_t bits, size_t size) {
        switch (tag) {
        case kUsagePage:
            global.usagePage = bits & 0xFFFF;
            break;
        case kLogicalMin:
            global.logicalMin = SignExtend(bits, size);
            break;
        case kLogicalMax:
            global.logicalMaxBits = bits;
            global.logicalMaxSize = size;
            break;
        case kReportCount:
            global.reportCount = bits;
            break;
        case kPush:
            if (stack.size() >= kMaxGlobalStack) {
                return false;
            }
            stack.push_back(global);
            break;
        case kPop:
            if (stack.empty()) {
                return false;
            }
            global = stack.back();
            stack.pop_back();
            break;
        default:
            break;
        }
        return true;
    }

    bool Local(uint8_t tag, uint32_t bits, size_t size) {
        const LocalUsage usage{bits, size == 4};
        switch (tag) {
        case kUsage:
            return AddUsage(usage);
        case kUsageMin:
            local.rangeMin = usage;
            local.haveMin = true;
            return local.haveMax ? AddRange() : true;
        case kUsageMax:
            local.rangeMax = usage;
            local.haveMax = true;
            return local.haveMin ? AddRange() : true;
        default:
            return true;
        }
    }

    bool AddUsage(LocalUsage usage) {
        if (local.usages.size() >= kMaxUsages) {
            return false;
        }
        local.usages.push_back(usage);
        return true;
    }

    // Usages min..max, each with the minimum's page when it was written in full.
    bool AddRange() {
        local.haveMin = local.haveMax = false;
        const uint32_t first = local.rangeMin.value, last = local.rangeMax.value;
        if (last < first) {
            return true;
        }
        if (last - first >= kMaxUsages) {
            return false;
        }
        for (uint32_t u = first;; ++u) {
            if (!AddUsage({u, local.rangeMin.extended})) {
                return false;
            }
            if (u == last) {
                return true;
            }
        }
    }

    HidElement MakeElement(const LocalUsage* usage) const {
        HidElement element;
        element.cookie = nextCookie;
        if (usage) {
            element.usagePage = usage->extended ? usage->value >> 16 : global.usagePage;
            element.usage = usage->value & 0xFFFF;
        }
        element.min = global.logicalMin;
        // A maximum written in one or two bytes is unsigned unless the minimum is negative.
        element.max = global.logicalMin < 0 || global.logicalMaxSize == 4
                          ? SignExtend(global.logicalMaxBits, global.logicalMaxSize)
                          : static_cast<int64_t>(global.logicalMaxBits);
        return element;
    }

    bool Add(HidElement element) {
        if (elementCount >= kMaxElements) {
            return false;
        }
        ++elementCount;
        ++nextCookie;
        open.back()->push_back(std::move(element));
        return true;
    }

    bool Main(uint8_t tag, uint32_t bits) {
        bool ok = true;
        switch (tag) {
        case kInput:
        case kOutput:
        case kFeature:
            ok = Fields(bits);
            break;
        case kCollection:
            ok = OpenCollection(bits & 0xFF);
            break;
        case kEndCollection:
            if (open.size() <= 1) {
                return false;
            }
            open.pop_back();
            break;
        default:
            break;
        }
        local = LocalState();
        return ok;
    }

    // A variable item has one element per usage, the last usage covering the fields left over;
    // an array has one element per usage it can report; an item without usages is one element.
    bool Fields(uint32_t flags) {
        const std::vector<LocalUsage>& usages = local.usages;
        if (usages.empty()) {
            return global.reportCount == 0 || Add(MakeElement(nullptr));
        }
        size_t count = usages.size();
        if ((flags & kVariableFlag) != 0 && global.reportCount < count) {
            count = global.reportCount;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!Add(MakeElement(&usages[i]))) {
                return false;
            }
        }
        return true;
    }

    bool OpenCollection(uint32_t kind) {
        if (open.size() > kMaxCollectionDepth) {
            return false;
        }
        HidElement collection = MakeElement(local.usages.empty() ? nullptr : &local.usages[0]);
        collection.isCollection = true;
        if (open.size() == 1 && kind == kApplicationCollection && !havePrimary) {
            havePrimary = true;
            out->primaryUsagePage = collection.usagePage;
            out->primaryUsage = collection.usage;
        }
        if (!Add(std::move(collection))) {
            return false;
        }
        // Only the innermost open list ever grows, so the outer ones stay where they are.
        open.push_back(&open.back()->back().children);
        return true;
    }

    HidDescriptor* out;
    GlobalState global;
    std::vector<GlobalState> stack;
    LocalState local;
    std::vector<std::vector<HidElement>*> open;
    uint32_t nextCookie = 1;
    size_t elementCount = 0;
    bool havePrimary = false;
};
} // namespace

bool ParseHidDescriptor(const uint8_t* data, size_t size, HidDescriptor* out) {
    *out = HidDescriptor();
    HidDescriptor parsed;
    Parser parser(&parsed);
    size_t pos = 0;
    while (pos < size) {
        const uint8_t prefix = data[pos];
        if (prefix == kLongItem) {
            // Long items carry nothing a joystick is known by; they are stepped over.
            if (size - pos < 3 || size - pos - 3 < data[pos + 1]) {
                return false;
            }
            pos += 3 + data[pos + 1];
            continue;
        }
        const size_t length = (prefix & 3) == 3 ? 4 : prefix & 3;
        if (size - pos - 1 < length) {
            return false;
        }
        uint32_t bits = 0;
        for (size_t i = 0; i < length; ++i) {
            bits |= static_cast<uint32_t>(data[pos + 1 + i]) << (8 * i);
        }
        if (!parser.Item((prefix >> 2) & 3, prefix >> 4, bits, length)) {
            return false;
        }
        pos += 1 + length;
    }
    if (!parser.Finish()) {
        return false;
    }
    *out = std::move(parsed);
    return true;
}
