// Helpers of the replay and screen tests: capture names, script lines and comparisons of two
// captured frames or two sounds.
#pragma once
#include "support/Replay.h"

#include <string>
#include <vector>

namespace frames {

// A screen rectangle, right and bottom excluded.
struct Box {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    // The box grown by margin on every side.
    Box Grown(int margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

// The capture file of one turn in a test's folder.
std::string CapturePath(const std::string& dir, int turn);

// Script lines capturing every turn from first to last.
std::string CaptureLines(const std::string& dir, int first, int last);

// "at T mouse X Y" and "at T button down/up" lines.
std::string MouseLine(int turn, int x, int y);
std::string ButtonLine(int turn, bool down);

// The smallest box holding every pixel where the two frames differ by more than tolerance in a
// channel, ignoring the pixels in any of the excluded boxes; empty (0, 0, 0, 0) when none.
Box DifferenceBounds(const replay::Image& a, const replay::Image& b,
                     const std::vector<Box>& excluded, int tolerance = 2);

// Number of pixels where the frames differ by more than tolerance.
int CountDifferences(const replay::Image& a, const replay::Image& b, int tolerance = 2);

// Number of pixels outside every excluded box where the frames differ by more than tolerance.
int CountDifferences(const replay::Image& a, const replay::Image& b,
                     const std::vector<Box>& excluded, int tolerance = 2);

// Number of pixels of the box (within the frame) where the frames differ by more than tolerance.
int CountDifferencesIn(const replay::Image& a, const replay::Image& b, const Box& box,
                       int tolerance = 2);

// The first sample frame in [from, to) where the two sounds differ; kNoFrame when none.
constexpr size_t kNoFrame = static_cast<size_t>(-1);
size_t FirstSoundDifference(const replay::Wav& a, const replay::Wav& b, size_t from = 0,
                            size_t to = kNoFrame);

// Empty when a sound's first sample frame lies within the first 100 sample frames of the turn;
// else what is wrong.
std::string OnsetOutsideTurn(size_t onset, int turn);

// Fails the calling test unless the sound's first sample frame `onset` lies within the first 100
// sample frames of the turn.
void ExpectOnsetInTurn(size_t onset, int turn, const std::string& what);

// The box where the cursor of this size is drawn for the pointer at (x, y).
Box CursorBox(int x, int y, int width, int height);

} // namespace frames
