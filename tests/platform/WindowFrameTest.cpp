// Frames drawn in a real window are the frames drawn headless: the same script captures the same
// pixels whether the frame is drawn straight into the window or into the offscreen frame, but for
// the last bit of a few blended pixels (the window's pixel format has no alpha, so the software
// renderer rounds its blending differently there).
#include "support/Replay.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(WindowFrame, AFrameDrawnInAWindowIsTheFrameDrawnHeadless) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::string dir = replay::MakeWorkDir("window-frame");
    const std::string script =
        "at 0 mouse 100 100\nat 20 mouse 370 370\nat 40 capture " + dir + "/%s.png\nat 41 quit\n";
    const auto scriptFor = [&](const std::string& name) {
        std::string text = script;
        text.replace(text.find("%s"), 2, name);
        replay::WriteFile(dir + "/" + name + ".txt", text);
        return dir + "/" + name + ".txt";
    };
    const replay::RunResult headless = replay::RunPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", scriptFor("headless")},
        {{"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_EQ(headless.status, 0) << headless.errorOutput;
    const replay::RunResult windowed = replay::RunPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", scriptFor("window")},
        {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    ASSERT_EQ(windowed.status, 0) << windowed.errorOutput;
    const replay::Image a = replay::LoadPng(dir + "/headless.png");
    const replay::Image b = replay::LoadPng(dir + "/window.png");
    ASSERT_EQ(a.width, 640);
    ASSERT_EQ(b.width, 640);
    ASSERT_EQ(a.height, b.height);
    int furthest = 0;
    int differing = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        const int difference = std::abs(a.rgba[i] - b.rgba[i]);
        furthest = std::max(furthest, difference);
        differing += difference != 0;
    }
    EXPECT_LE(furthest, 1);
    EXPECT_LE(differing, 640 * 480 / 1000) << "channel values differing by one";
}

} // namespace
