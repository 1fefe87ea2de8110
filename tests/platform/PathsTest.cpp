// Asset paths resolved against the base folder.
#include "platform/system/Paths.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// Both strings are compared as they stand: relative goes straight to GetResourcePath and expected
// is the whole path it must return.
struct PathCase {
    const char* relative;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase. A failing case then shows its path instead of raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.relative; }

class ResourcePath : public ::testing::TestWithParam<PathCase> {
  protected:
    // The base is process-wide and outlives a test, and the tests below set others, so it is set
    // again before each case.
    void SetUp() override { SetResourceBase("/opt/pikoro"); }
};

TEST_P(ResourcePath, ResolvesAgainstTheBaseFolder) {
    EXPECT_STREQ(GetResourcePath(GetParam().relative), GetParam().expected);
}

// One leading separator, of either kind, merges with the slash that joins base and path. With two,
// only one merges: the base, the joining slash and "/data/x" give "/opt/pikoro//data/x". An empty
// path still gets the joining slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcePath,
    ::testing::Values(PathCase{"data\\gfx\\arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"data/gfx/arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"\\data\\gfx\\arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"/data/gfx/arrow.tga", "/opt/pikoro/data/gfx/arrow.tga"},
                      PathCase{"\\\\data\\x", "/opt/pikoro//data/x"},
                      PathCase{"//data/x", "/opt/pikoro//data/x"}, PathCase{"", "/opt/pikoro/"}));

TEST(ResourcePathBuffer, LongPathsAreCutTo259Characters) {
    SetResourceBase("/base");
    const std::string longName(400, 'a');
    // "/base/" takes 6 characters, so 253 of the 400 letters fit and 6 + 253 = 259. The cut falls
    // at the end; the base stays whole.
    const std::string result = GetResourcePath(longName.c_str());
    EXPECT_EQ(result.size(), 259u);
    EXPECT_EQ(result, ("/base/" + longName).substr(0, 259));
}

TEST(ResourcePathBuffer, EveryCallReusesTheOneBuffer) {
    SetResourceBase("/base");
    const char* first = GetResourcePath("one");
    const char* second = GetResourcePath("two");
    // This compares the two addresses, not the text. The second call has overwritten what first
    // points to, so a caller that needs a path for longer must copy it before the next call.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "/base/two");
}

TEST(ResourceBase, IsTheExecutablesFolderAndIsFoundOnce) {
    SetResourceBase("");
    FindResourceBase();
    const std::string found = GetResourcePath("x");
    EXPECT_EQ(found, std::string(PIKORO_BUILD_DIR) + "/x"); // the tests are built beside pikoro
    // A base that is already set survives another FindResourceBase; a new search would bring back
    // the build folder.
    SetResourceBase("/elsewhere");
    FindResourceBase();
    EXPECT_STREQ(GetResourcePath("x"), "/elsewhere/x");
}

// A folder with bin/pikoro and other/pikoro (both executable), text/pikoro (not executable) and
// a folder folder/pikoro; the current folder is the fixture's while a test runs.
class CommandName : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char folderTemplate[] = "/tmp/pikoro-command-name-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        root = folderTemplate;
        for (const char* file : {"bin/pikoro", "other/pikoro", "text/pikoro"}) {
            std::filesystem::create_directories(
                std::filesystem::path(root + "/" + file).parent_path());
            std::ofstream(root + "/" + file) << "#!/bin/sh\n";
        }
        // A stream creates files without execute permission, so only the two files given it here
        // count as programs and text/pikoro stays a plain file.
        ASSERT_EQ(chmod((root + "/bin/pikoro").c_str(), 0755), 0);
        ASSERT_EQ(chmod((root + "/other/pikoro").c_str(), 0755), 0);
        // A folder normally carries execute permission too, so this one catches a look-up that
        // checks the permission but not the kind of file.
        std::filesystem::create_directories(root + "/folder/pikoro");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted; otherwise the next SetUp would ask
        // for a current folder that no longer exists.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    std::string root;
    std::filesystem::path previous;
};

TEST_F(CommandName, NamesTheProgramItsPathOrPathLookUpGives) {
    const std::string bin = root + "/bin/pikoro", other = root + "/other/pikoro";
    // A name with a slash is resolved against the current folder and comes back absolute and
    // normalized, without a look-up. In the long search path the entries none (missing), folder (a
    // directory) and text (not executable) are passed over, and other wins because it stands
    // before bin.
    const struct {
        std::string name, searchPath;
        // False hands over nullptr, which is what getenv returns for an unset PATH.
        bool pathSet;
        std::string expected;
    } cases[] = {
        {bin, "", true, bin},
        {"bin/pikoro", "", true, bin},
        {"./other/../bin/pikoro", "", true, bin},
        {"pikoro",
         root + "/none:" + root + "/folder:" + root + "/text:" + root + "/other:" + root + "/bin",
         true, other},
        {"pikoro", root + "/bin", true, bin},
        {"pikoro", "/nowhere::" + root + "/other", true, other}, // "" is the current folder
        {"pikoro", root + "/text:" + root + "/folder", true, ""},
        {"pikoro", "", false, ""},
        {"text/pikoro", "", true, ""},
        {"folder/pikoro", "", true, ""},
        {"", root + "/bin", true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            ProgramFromCommandName(c.name.c_str(), c.pathSet ? c.searchPath.c_str() : nullptr),
            c.expected)
            << c.name << " with PATH " << (c.pathSet ? c.searchPath : "unset");
    }
    // An empty entry of PATH is the current folder.
    std::filesystem::current_path(root + "/bin");
    // The colon at the end leaves an empty last entry. The folder change above is needed because
    // the fixture's root holds no pikoro of its own.
    EXPECT_EQ(ProgramFromCommandName("pikoro", "/nowhere:"), bin);
    EXPECT_EQ(ProgramFromCommandName(nullptr, "/bin"), "");
}

TEST_F(CommandName, TheSystemsLinkComesFirstThenTheCommandNameThenTheInstalledProgram) {
    const std::string bin = root + "/bin/pikoro", other = root + "/other/pikoro";
    // The link is returned unchecked: "/the/link" need not exist. The installed program is
    // checked, so below a file that isn't executable or doesn't exist gives an empty result.
    EXPECT_EQ(ChooseExecutablePath("/the/link", bin, other.c_str()), "/the/link");
    EXPECT_EQ(ChooseExecutablePath("", bin, other.c_str()), bin);
    EXPECT_EQ(ChooseExecutablePath("", "", other.c_str()), other);
    EXPECT_EQ(ChooseExecutablePath("", "", (root + "/text/pikoro").c_str()), "");
    EXPECT_EQ(ChooseExecutablePath("", "", "/nowhere/bin/pikoro"), "");
}

TEST(OpenDocumentCall, RefusesAnEmptyPath) {
    EXPECT_NE(OpenDocument(nullptr), 0);
    EXPECT_NE(OpenDocument(""), 0);
}

// Without xdg-open on PATH the caller hears that nothing could open the page.
TEST(OpenDocumentCall, WithoutXdgOpenItSaysThatNoneCouldBeStarted) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent-pikoro-folder", 1);
    const int result = OpenDocument("/tmp/page.html");
    // PATH is restored before the check, so a failure can't leave later tests with the useless
    // one.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(result, kNoDocumentOpener);
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Waits up to ten seconds for a file to appear.
bool AppearsSoon(const std::string& path) {
    // 200 waits of 50 ms make the ten seconds. The check after the loop still catches a file that
    // appears during the last wait.
    for (int i = 0; i < 200 && !Exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Exists(path);
}

// A stand-in xdg-open, first on PATH: it writes its argument count and arguments to "args", then
// waits (at most ten seconds) for a "go" file before it writes "done".
const char kFakeXdgOpen[] = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$#" > "$dir/args.part"
for a in "$@"; do printf '%s\n' "$a" >> "$dir/args.part"; done
mv "$dir/args.part" "$dir/args"
i=0
while [ ! -e "$dir/go" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
touch "$dir/done"
)";

TEST(OpenDocumentCall, HandsThePathToXdgOpenAsItsOneArgumentWithoutAShellOrAWait) {
    char folderTemplate[] = "/tmp/pikoro-xdg-open-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const std::string dir = folderTemplate;
    {
        // The inner block closes the stream, so the script is fully written and no longer open for
        // writing when it is started; Linux refuses to execute a file that is.
        std::ofstream script(dir + "/xdg-open");
        script << kFakeXdgOpen;
    }
    ASSERT_EQ(chmod((dir + "/xdg-open").c_str(), 0755), 0);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);

    // The apostrophe, spaces, semicolon and $(...) would each change meaning in a shell command
    // line; a shell that ran them would leave the files injected or substituted behind.
    const std::string document = dir + "/the child's help page; touch " + dir +
                                 "/injected $(touch " + dir + "/substituted).html";
    const int result = OpenDocument(document.c_str());
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(Exists(dir + "/done")) << "the caller waited for xdg-open to finish";

    ASSERT_TRUE(AppearsSoon(dir + "/args")) << "xdg-open was not started";
    std::ifstream args(dir + "/args");
    std::string count, argument;
    std::getline(args, count);
    std::getline(args, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, document) << "the path reached xdg-open changed";
    std::ofstream(dir + "/go").put('\n');
    EXPECT_TRUE(AppearsSoon(dir + "/done"));
    EXPECT_FALSE(Exists(dir + "/injected")) << "a shell ran the text after ';'";
    EXPECT_FALSE(Exists(dir + "/substituted")) << "a shell ran the command substitution";
    std::filesystem::remove_all(dir);
}
} // namespace
