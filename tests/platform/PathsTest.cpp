// Asset paths resolved against the base folder.
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <string>

namespace {
struct PathCase {
    const char* relative;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.relative; }

class ResourcePath : public ::testing::TestWithParam<PathCase> {
  protected:
    void SetUp() override { SetResourceBase("/opt/pikoro"); }
};

TEST_P(ResourcePath, ResolvesAgainstTheBaseFolder) {
    EXPECT_STREQ(GetResourcePath(GetParam().relative), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcePath,
    ::testing::Values(PathCase{"data\\gfx\\arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"data/gfx/arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"\\data\\gfx\\arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"/data/gfx/arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"\\\\data\\x", "/opt/pikoro//data/x"},
                      PathCase{"//data/x", "/opt/pikoro//data/x"}, PathCase{"", "/opt/pikoro/"}));

TEST(ResourcePathBuffer, LongPathsAreCutTo259Characters) {
    SetResourceBase("/base");
    const std::string longName(400, 'a');
    const std::string result = GetResourcePath(longName.c_str());
    EXPECT_EQ(result.size(), 259u);
    EXPECT_EQ(result, ("/base/" + longName).substr(0, 259));
}

TEST(ResourcePathBuffer, EveryCallReusesTheOneBuffer) {
    SetResourceBase("/base");
    const char* first = GetResourcePath("one");
    const char* second = GetResourcePath("two");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "/base/two");
}

TEST(ResourceBase, IsTheExecutablesFolderAndIsFoundOnce) {
    SetResourceBase("");
    FindResourceBase();
    const std::string found = GetResourcePath("x");
    EXPECT_EQ(found, std::string(PIKORO_BUILD_DIR) + "/x"); // the tests are built beside pikoro
    SetResourceBase("/elsewhere");
    FindResourceBase();
    EXPECT_STREQ(GetResourcePath("x"), "/elsewhere/x");
}

TEST(OpenDocumentCall, RefusesAnEmptyPath) {
    EXPECT_NE(OpenDocument(nullptr), 0);
    EXPECT_NE(OpenDocument(""), 0);
}
} // namespace
