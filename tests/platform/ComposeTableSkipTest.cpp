// The compose table is skipped only while an X display opens, and never against the user's choice.
#include "platform/video/ComposeTableSkip.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sets SDL_VIDEODRIVER for the test and puts the one of the run back after it.
class VideoDriverAsked : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* was = std::getenv("SDL_VIDEODRIVER");
        hadDriver = was != nullptr;
        oldDriver = was ? was : "";
        unsetenv("XCOMPOSEFILE");
    }
    void TearDown() override {
        if (hadDriver) {
            setenv("SDL_VIDEODRIVER", oldDriver.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        unsetenv("XCOMPOSEFILE");
    }
    bool hadDriver = false;
    std::string oldDriver;
};

TEST_F(VideoDriverAsked, AnEmptyTableWhileAliveThenTheEnvironmentAsItWas) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        const ComposeTableSkip skip;
        ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
        EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/dev/null");
    }
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
}

TEST_F(VideoDriverAsked, TheUsersOwnTableIsKept) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("XCOMPOSEFILE", "/home/someone/.XCompose", 1);
    {
        const ComposeTableSkip skip;
        EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/home/someone/.XCompose");
    }
    EXPECT_EQ(std::string(std::getenv("XCOMPOSEFILE")), "/home/someone/.XCompose");
}

// Wayland's keyboard reads the variable too, and takes the empty table for an error.
TEST_F(VideoDriverAsked, AWaylandStartKeepsTheTableUntouched) {
    setenv("SDL_VIDEODRIVER", "wayland", 1);
    const ComposeTableSkip skip;
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
}

TEST(ComposeTableSkip, OnlyAnXStartSkipsTheTable) {
    const struct {
        const char* driver;
        const char* display;
        bool x;
    } cases[] = {
        {"x11", nullptr, true},    {"x11", ":3", true},          {"x11,wayland", ":3", true},
        {"wayland", ":3", false},  {"wayland,x11", ":3", false}, {"offscreen", ":3", false},
        {"x11foo", ":3", false},   {nullptr, ":3", true},        {"", ":3", true},
        {nullptr, nullptr, false}, {nullptr, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WillOpenTheXDisplay(c.driver, c.display), c.x)
            << (c.driver ? c.driver : "(no driver)") << " / " << (c.display ? c.display : "(none)");
    }
}

} // namespace
