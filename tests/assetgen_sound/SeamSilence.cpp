// The longest run of silent frames in a stretch of 16-bit stereo sound.
#include "SeamSilence.h"

#include <algorithm>

size_t LongestSilence(const std::vector<int16_t>& stereo, size_t firstFrame, size_t lastFrame) {
    lastFrame = std::min(lastFrame, stereo.size() / 2);
    size_t longest = 0, run = 0;
    for (size_t i = firstFrame; i < lastFrame; ++i) {
        run = stereo[2 * i] == 0 && stereo[2 * i + 1] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}
