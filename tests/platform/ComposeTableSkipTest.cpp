// The compose table is skipped only while the display opens, and never against the user's choice.
#include "platform/video/ComposeTableSkip.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ComposeTableSkip, AnEmptyTableWhileAliveThenTheEnvironmentAsItWas) {
    unsetenv("XCOMPOSEFILE");
    {
        const ComposeTableSkip skip;
        ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
        EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/dev/null");
    }
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
}

TEST(ComposeTableSkip, TheUsersOwnTableIsKept) {
    setenv("XCOMPOSEFILE", "/home/someone/.XCompose", 1);
    {
        const ComposeTableSkip skip;
        EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/home/someone/.XCompose");
    }
    EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/home/someone/.XCompose");
    unsetenv("XCOMPOSEFILE");
}

} // namespace
