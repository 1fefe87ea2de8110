// The picture comparison of the replay tests: updating the expected pictures never turns a
// comparison between two captures of one run into a copy.
#include "support/Replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Two different committed pictures, copied into a folder of the test's own as if captured.
struct TwoCaptures {
    std::string first, second;
    TwoCaptures() {
        const std::string dir = replay::MakeWorkDir("comparison-two-captures");
        first = dir + "/first.png";
        second = dir + "/second.png";
        fs::copy_file(replay::ExpectedPicture("menu", "at-rest"), first,
                      fs::copy_options::overwrite_existing);
        fs::copy_file(replay::ExpectedPicture("input", "morpion-empty-board"), second,
                      fs::copy_options::overwrite_existing);
    }
};

// With PIKORO_UPDATE_EXPECTED=1 two captures that differ still differ, and neither is rewritten.
TEST(PictureComparison, UpdatingTheExpectedPicturesStillComparesTwoCaptures) {
    const TwoCaptures captures;
    const uintmax_t secondSize = fs::file_size(captures.second);
    setenv("PIKORO_UPDATE_EXPECTED", "1", 1);
    const std::string byCaptures = replay::CompareCaptures(captures.first, captures.second);
    const std::string byExpected = replay::CompareWithExpected(captures.first, captures.second);
    unsetenv("PIKORO_UPDATE_EXPECTED");
    EXPECT_NE(byCaptures, "");
    EXPECT_NE(byExpected, "") << "the second capture was overwritten instead of compared";
    EXPECT_EQ(fs::file_size(captures.second), secondSize);
    EXPECT_NE(replay::CompareCaptures(captures.first, captures.second), "");
}

} // namespace
