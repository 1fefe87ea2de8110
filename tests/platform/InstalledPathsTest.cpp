// Where the program looks for its data: beside itself (the build folder's layout), else in
// share/pikoro beside its bin folder (installed), else beside itself again.
#include "platform/system/Paths.h"
#include "support/Replay.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {
namespace fs = std::filesystem;

// A prefix with bin/ and, as asked, bin/data/ and share/pikoro/.
std::string MakePrefix(const std::string& name, bool dataBeside, bool shared) {
    const std::string prefix = replay::MakeWorkDir(name);
    fs::create_directories(prefix + "/bin");
    if (dataBeside) {
        fs::create_directories(prefix + "/bin/data");
    }
    if (shared) {
        fs::create_directories(prefix + "/share/pikoro");
    }
    return prefix;
}

TEST(InstalledData, TheDataFolderBesideTheProgramWins) {
    const std::string prefix = MakePrefix("paths-both", true, true);
    FindResourceBaseFrom((prefix + "/bin/pikoro").c_str());
    EXPECT_EQ(std::string(GetResourcePath("data\\gfx\\arrow.tga")),
              prefix + "/bin/data/gfx/arrow.tga");
}

TEST(InstalledData, WithoutItNamesUnderDataAreFoundInSharePikoro) {
    const std::string prefix = MakePrefix("paths-installed", false, true);
    FindResourceBaseFrom((prefix + "/bin/pikoro").c_str());
    EXPECT_EQ(std::string(GetResourcePath("data\\gfx\\arrow.tga")),
              prefix + "/share/pikoro/gfx/arrow.tga");
    EXPECT_EQ(std::string(GetResourcePath("\\data\\help\\index.html")),
              prefix + "/share/pikoro/help/index.html");
    EXPECT_EQ(std::string(GetResourcePath("data")), prefix + "/share/pikoro");
    // Only a first part named exactly "data" moves; every other name resolves as before.
    EXPECT_EQ(std::string(GetResourcePath("database\\x")), prefix + "/bin/database/x");
    EXPECT_EQ(std::string(GetResourcePath("other\\data\\x")), prefix + "/bin/other/data/x");
}

TEST(InstalledData, WithNeitherNamesStillPointBesideTheProgram) {
    const std::string prefix = MakePrefix("paths-neither", false, false);
    FindResourceBaseFrom((prefix + "/bin/pikoro").c_str());
    EXPECT_EQ(std::string(GetResourcePath("data\\gfx\\arrow.tga")),
              prefix + "/bin/data/gfx/arrow.tga");
}

TEST(InstalledData, ANewBaseForgetsTheInstalledFolder) {
    const std::string prefix = MakePrefix("paths-reset", false, true);
    FindResourceBaseFrom((prefix + "/bin/pikoro").c_str());
    SetResourceBase("/opt/pikoro");
    EXPECT_STREQ(GetResourcePath("data\\gfx\\arrow.tga"), "/opt/pikoro/data/gfx/arrow.tga");
}
} // namespace
