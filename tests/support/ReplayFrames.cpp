// Helpers of the replay and screen tests: capture names, script lines, frame and sound comparisons.
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace frames {

// CaptureLines names its files through this function, so a test can find the capture of a turn by
// calling it with the same folder.
std::string CapturePath(const std::string& dir, int turn) {
    return dir + "/t" + std::to_string(turn) + ".png";
}

// Both ends are included: turns 5 to 6 in folder d give "at 5 capture d/t5.png" and "at 6 capture
// d/t6.png". If first is greater than last, the text is empty.
std::string CaptureLines(const std::string& dir, int first, int last) {
    std::string lines;
    for (int turn = first; turn <= last; turn++) {
        lines += "at " + std::to_string(turn) + " capture " + CapturePath(dir, turn) + "\n";
    }
    return lines;
}

std::string MouseLine(int turn, int x, int y) {
    return "at " + std::to_string(turn) + " mouse " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

std::string ButtonLine(int turn, bool down) {
    return "at " + std::to_string(turn) + " button " + (down ? "down" : "up") + "\n";
}

namespace {
bool Differ(const replay::Image& a, const replay::Image& b, int x, int y, int tolerance) {
    const uint32_t p = a.Rgb(x, y), q = b.Rgb(x, y);
    for (int shift = 0; shift < 24; shift += 8) {
        // The channels become int before the subtraction, since an unsigned difference below zero
        // would wrap to a huge value.
        if (std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)) >
            tolerance) {
            return true;
        }
    }
    return false;
}
} // namespace

Box DifferenceBounds(const replay::Image& a, const replay::Image& b,
                     const std::vector<Box>& excluded, int tolerance) {
    // Starts inside out, so that the first differing pixel sets all four sides. The loops run over
    // the size of a, so b must be at least as large.
    Box bounds = {a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            const bool skipped = std::any_of(excluded.begin(), excluded.end(),
                                             [&](const Box& box) { return box.Contains(x, y); });
            if (!skipped && Differ(a, b, x, y, tolerance)) {
                // Right and bottom are exclusive, hence the + 1: pixel (10, 4) alone gives {10, 4,
                // 11, 5}, and adding (3, 9) gives {3, 4, 11, 10}.
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                          std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
            }
        }
    }
    // Any differing pixel makes right at least 1, so 0 means that none was found.
    return bounds.right == 0 ? Box{0, 0, 0, 0} : bounds;
}

int CountDifferences(const replay::Image& a, const replay::Image& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            count += Differ(a, b, x, y, tolerance);
        }
    }
    return count;
}

int CountDifferences(const replay::Image& a, const replay::Image& b,
                     const std::vector<Box>& excluded, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            const bool skipped = std::any_of(excluded.begin(), excluded.end(),
                                             [&](const Box& box) { return box.Contains(x, y); });
            count += !skipped && Differ(a, b, x, y, tolerance);
        }
    }
    return count;
}

int CountDifferencesIn(const replay::Image& a, const replay::Image& b, const Box& box,
                       int tolerance) {
    int count = 0;
    // Cutting the box to the frame matters for boxes such as that of CursorBox, which starts at
    // -10 for a pointer at 5.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, a.height); y++) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, a.width); x++) {
            count += Differ(a, b, x, y, tolerance);
        }
    }
    return count;
}

// The pointer lies 15 pixels right of and below the box's corner: at (100, 50), a 32 by 32 cursor
// covers {85, 35, 117, 67}.
Box CursorBox(int x, int y, int width, int height) {
    return {x - 15, y - 15, x - 15 + width, y - 15 + height};
}

size_t FirstSoundDifference(const replay::Wav& a, const replay::Wav& b, size_t from, size_t to) {
    // kNoFrame is the largest size_t, so the default `to` sets no limit. Only the part both sounds
    // have is compared; a difference in length alone is not reported.
    const size_t end = std::min({a.Frames(), b.Frames(), to});
    for (size_t frame = from; frame < end; ++frame) {
        // Takes both sounds as stereo, two samples a frame, without looking at their channel
        // count.
        const size_t i = 2 * frame;
        if (a.samples[i] != b.samples[i] || a.samples[i + 1] != b.samples[i + 1]) {
            return frame;
        }
    }
    return kNoFrame;
}

std::string OnsetOutsideTurn(size_t onset, int turn) {
    if (onset == kNoFrame) {
        return "no sound";
    }
    // Turn 10 starts at frame 7350, so onsets from 7350 to 7449 pass. An onset at 7500 fails
    // although 7500 / 735 is still turn 10, which is why the message gives the sample frame too.
    const size_t start = static_cast<size_t>(turn) * replay::kFramesPerTurn;
    if (onset < start || onset >= start + 100) {
        return "began in turn " + std::to_string(onset / replay::kFramesPerTurn) +
               " (sample frame " + std::to_string(onset) + ")";
    }
    return "";
}

void ExpectOnsetInTurn(size_t onset, int turn, const std::string& what) {
    // EXPECT_EQ marks the test as failed but lets it run on, and prints the text from
    // OnsetOutsideTurn along with `what`.
    EXPECT_EQ(OnsetOutsideTurn(onset, turn), "") << what;
}

} // namespace frames
