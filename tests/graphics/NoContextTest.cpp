// A surface made before the GL context exists warns that nothing will be seen, and is empty.
#include "graphics/Surface.h"
#include "platform/system/Message.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<std::string, std::string>> messages;
void RecordMessage(const char* message, const char* title) {
    messages.emplace_back(message, title);
}
} // namespace

TEST(SurfaceWithoutContext, WarnsOnceAndStaysEmpty) {
    SetMessageHookForTesting(RecordMessage);
    {
        Surface s;
        EXPECT_EQ(s.GetWidth(), 0);
        EXPECT_EQ(s.blendSource, 0x0302);
        EXPECT_EQ(s.blendDest, 0x0303);
        EXPECT_EQ(s.target, 0x0DE1u);
        EXPECT_FALSE(s.repeat);
    }
    SetMessageHookForTesting(nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Screen Dimensions not specified, you will not see anything",
         "Vemoout of memory (tmpBitmapBits)"}};
    EXPECT_EQ(messages, expected);
}
