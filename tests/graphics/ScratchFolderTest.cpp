// The fixtures' scratch folder holds what is written there and goes when the test process ends.
#include "TgaFixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
TEST(ScratchFolder, HoldsTheFixturesWritten) {
    const std::string path = WriteFixture("scratch.bin", {1, 2, 3});
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    EXPECT_EQ(std::filesystem::path(path).parent_path().filename().string(),
              "pikoro-graphics-tests-" + std::to_string(getpid()));
}

// The test above, run in a process of its own, leaves no folder behind.
TEST(ScratchFolder, IsRemovedWhenTheTestProcessEnds) {
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "graphics_tests",
              "--gtest_filter=ScratchFolder.HoldsTheFixturesWritten", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's test failed";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                         ("pikoro-graphics-tests-" + std::to_string(child))));
}
} // namespace
