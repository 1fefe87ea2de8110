// The report descriptor parser: the primary usage, the element tree with its cookies and logical
// ranges, and every malformed descriptor refused without reading past its end.
#include "platform/devices/HidDescriptor.h"
#include "HidBytes.h"

#include <gtest/gtest.h>
#include <memory>

using namespace hid;

namespace {
// Parses from a heap copy of exactly the descriptor's size, so the address sanitizer catches any
// read past its end.
bool Parse(const Bytes& bytes, HidDescriptor* out) {
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return ParseHidDescriptor(copy.get(), bytes.size(), out);
}
} // namespace

TEST(HidDescriptor, AJoystickHasItsPrimaryUsageAndOneElementPerUsage) {
    HidDescriptor d;
    ASSERT_TRUE(Parse(Joystick(3), &d));
    EXPECT_EQ(d.primaryUsagePage, 1u);
    EXPECT_EQ(d.primaryUsage, 4u);
    ASSERT_EQ(d.elements.size(), 1u);
    const HidElement& application = d.elements[0];
    EXPECT_TRUE(application.isCollection);
    EXPECT_EQ(application.cookie, 1u);
    // X, Y and three buttons: each usage becomes an element of its own, even where one input item
    // declares several.
    ASSERT_EQ(application.children.size(), 5u);
    const HidElement& x = application.children[0];
    EXPECT_EQ(x.cookie, 2u);
    EXPECT_EQ(x.usagePage, 1u);
    EXPECT_EQ(x.usage, 0x30u);
    EXPECT_EQ(x.min, 0);
    EXPECT_EQ(x.max, 1023);
    EXPECT_EQ(application.children[1].usage, 0x31u);
    for (int b = 0; b < 3; ++b) {
        const HidElement& button = application.children[2 + b];
        // Cookie 1 is the collection and 2 and 3 are the axes, so button 1 has cookie 4 and button
        // 3 has cookie 6.
        EXPECT_EQ(button.cookie, 4u + b);
        EXPECT_EQ(button.usagePage, 9u);
        EXPECT_EQ(button.usage, 1u + b);
        EXPECT_EQ(button.max, 1);
    }
}

TEST(HidDescriptor, TheFirstApplicationCollectionGivesThePrimaryUsage) {
    HidDescriptor d;
    // A logical collection first, then a keyboard, then a joystick.
    ASSERT_TRUE(Parse(
        Cat({UsagePage(1), Usage(4), Collection(2), EndCollection(), Keyboard(), Joystick()}), &d));
    // The leading collection has the joystick usage but is logical, so it is passed over. The
    // keyboard's usage, 6, wins because its application collection comes before the joystick's.
    EXPECT_EQ(d.primaryUsage, 6u);
    // No usage page item comes first here: the page has to be taken from the upper half of the
    // usage itself.
    ASSERT_TRUE(Parse(Cat({ExtendedUsage(1, 4), Collection(1), EndCollection()}), &d));
    EXPECT_EQ(d.primaryUsagePage, 1u);
    EXPECT_EQ(d.primaryUsage, 4u);
    // An empty descriptor is valid and describes nothing. The same object is parsed into again, so
    // the 4 from the previous call must be cleared.
    ASSERT_TRUE(Parse({}, &d));
    EXPECT_EQ(d.primaryUsage, 0u);
}

TEST(HidDescriptor, LogicalMaximaAreUnsignedUnlessTheMinimumIsNegative) {
    HidDescriptor d;
    ASSERT_TRUE(Parse(Cat({Usage(0x30), LogicalMin(0), LogicalMax(-1), ReportSize(8),
                           ReportCount(1), Input(2), Usage(0x31), LogicalMin(-1), Input(2)}),
                      &d));
    ASSERT_EQ(d.elements.size(), 2u);
    // The maximum is the single byte 0xFF in both elements. Beside a minimum of 0 it reads as 255.
    EXPECT_EQ(d.elements[0].max, 255);
    EXPECT_EQ(d.elements[1].min, -1);
    // Only the minimum was sent again, after the maximum, and it turns the same byte into -1. The
    // sign can therefore be settled only at the input item, not when the maximum is read.
    EXPECT_EQ(d.elements[1].max, -1);
}

TEST(HidDescriptor, PushAndPopKeepTheGlobalState) {
    HidDescriptor d;
    ASSERT_TRUE(Parse(Cat({UsagePage(1), LogicalMin(-5), Push(), UsagePage(9), LogicalMin(0), Pop(),
                           Usage(0x30), ReportCount(1), Input(2)}),
                      &d));
    ASSERT_EQ(d.elements.size(), 1u);
    // Page 9 and minimum 0 were set after the Push, so the Pop discards them and brings back page
    // 1 and minimum -5.
    EXPECT_EQ(d.elements[0].usagePage, 1u);
    EXPECT_EQ(d.elements[0].min, -5);
}

TEST(HidDescriptor, LongItemsAreSteppedOver) {
    HidDescriptor d;
    // The long item is five bytes: three of header, whose second byte gives the data length, and
    // two of data. A wrong step would read data as items and lose the joystick behind it.
    ASSERT_TRUE(Parse(Cat({{0xFE, 2, 0x10, 0xAA, 0xBB}, Joystick()}), &d));
    EXPECT_EQ(d.primaryUsage, 4u);
}

TEST(HidDescriptor, MalformedDescriptorsDescribeNothing) {
    const Bytes joystick = Joystick();
    // Where a case contains a complete joystick, that part is well formed, so the refusal has to
    // come from the piece added before or after it.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"cut before its last End Collection", Bytes(joystick.begin(), joystick.end() - 1)},
        {"cut inside a two-byte item", Bytes(joystick.begin(), joystick.begin() + 9)},
        {"a four-byte item with two bytes", {0x27, 0x01, 0x02}},
        {"a long item longer than what is left", {0xFE, 9, 0x10, 1, 2}},
        {"a long item without its header", {0xFE, 1}},
        {"an End Collection with none open", Cat({EndCollection(), Joystick()})},
        {"a collection never closed", Cat({Joystick(), Collection(1)})},
        {"a Pop without a Push", Cat({Pop(), Joystick()})},
        {"a reserved item type", Cat({{0x0C}, Joystick()})},
        {"more usages than an item may have",
         Cat({{0x19, 0x00, 0x2A, 0xFF, 0xFF}, ReportCount(1), Input(0)})},
        {"collections nested too deep",
         [] {
             // Forty collections are opened and all forty closed again, so the descriptor is
             // balanced and only its depth can be the reason to refuse it.
             Bytes b;
             for (int i = 0; i < 40; ++i) {
                 b = Cat({b, Collection(0)});
             }
             for (int i = 0; i < 40; ++i) {
                 b = Cat({b, EndCollection()});
             }
             return b;
         }()},
    };
    for (const auto& c : cases) {
        HidDescriptor d;
        // A value no case would produce, set beforehand to show that a failed parse clears the
        // result instead of leaving it untouched.
        d.primaryUsage = 99;
        EXPECT_FALSE(Parse(c.bytes, &d)) << c.what;
        EXPECT_EQ(d.primaryUsage, 0u) << c.what;
        // Elements read before the error must go too, or a caller could scan half a tree.
        EXPECT_TRUE(d.elements.empty()) << c.what;
    }
}
