// The graphics tests' GL context (one 640 x 480 window per test binary), the captured frame and
// the messages the code under test shows.
#pragma once
#include "TgaFixtures.h"
#include "platform/video/GameWindow.h"

#include <string>
#include <utility>
#include <vector>

// The 640 x 480 frame drawn so far, top row first.
class Frame {
  public:
    // Reads the frame back from the framebuffer.
    Frame();
    // The pixel at screen (x, y).
    Rgba At(int x, int y) const;
    bool operator==(const Frame& o) const { return pixels == o.pixels; }

  private:
    std::vector<uint8_t> pixels;
};

// The game window whose context the tests draw in.
GameWindow& TestWindow();

// The messages shown since the last TakeMessages, as (message, title) pairs.
std::vector<std::pair<std::string, std::string>> TakeMessages();

// Clears the frame to black with the plain view and nearest filtering for new textures.
void StartFrame();

// True when the colour channels of two pixels differ by at most tolerance.
bool Near(Rgba a, Rgba b, int tolerance = 0);
