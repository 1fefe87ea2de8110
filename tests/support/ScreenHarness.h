// The in-process screen harness: a game screen run frame by frame in the test's own process,
// with the built pictures and sounds, a GL context, a manually mixed voice layer and input set
// by hand. Link pikoro_screen_harness and the environment comes up before the first test.
#pragma once
#include <cstdint>
#include <vector>

namespace screen {

// From now on the mouse is at (x, y), the button held or not, and the listed key indices held.
void SetInput(int x, int y, bool button, const std::vector<int>& keys = {});

// Drops the scripted input (the real, empty input answers again).
void ClearInput();

// One turn of the main loop with this per-frame function: the frame, the view reset, 1/60 s of
// sound mixed, the turn counted.
void RunFrame(void (*frame)());

// Runs `count` turns of the installed gameIdleFunc (stopping early if it becomes null).
void RunFrames(int count);

// Mixes frames by hand and returns them, two samples a frame.
std::vector<int16_t> MixOut(uint32_t frames);

// Largest absolute sample value.
int Peak(const std::vector<int16_t>& samples);

// The 640 x 480 frame drawn so far, top row first, RGBA.
std::vector<uint8_t> ReadFrame();

// Pixel (x, y) of a frame read with ReadFrame as 0xRRGGBB.
uint32_t RgbAt(const std::vector<uint8_t>& rgba, int x, int y);

// Clears the frame to black with the plain view.
void ClearFrame();

// Times GoToMenu was called since the last ResetMenuEntries; the harness installs a menu entry
// that only counts and clears gameIdleFunc.
int MenuEntries();
void ResetMenuEntries();

} // namespace screen
