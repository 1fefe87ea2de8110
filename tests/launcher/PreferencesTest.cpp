// The preferences record: its 8 bytes, damaged files, where the file lives and failed writes.
#include "app/Preferences.h"
#include "games/Screen.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<uint8_t>;
constexpr uid_t kNobody = 65534;

// A fresh folder with an empty data folder inside, made the program's base folder, and a
// configuration home beside it that does not exist yet.
class PreferencesFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // In the temporary folder, not the build tree: a child run as "nobody" must reach it,
        // and the build tree may lie below a folder only its owner can pass through.
        base = fs::temp_directory_path() / ("pikoro-preferences-" + std::to_string(getpid())) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(base);
        fs::create_directories(base / "data");
        // Everyone may pass through and write, so that a child run as "nobody" finds its way.
        fs::permissions(base, fs::perms::all);
        fs::permissions(base / "data", fs::perms::all);
        SetResourceBase(base.c_str());
        configHome = base / "config";
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        dlgPreferences = DlgPreferences();
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        // Read-only folders become writable again, so that the folder can be removed.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(base, ignored)) {
            if (entry.is_directory(ignored)) {
                fs::permissions(entry.path(), fs::perms::all, ignored);
            }
        }
        fs::remove_all(base.parent_path(), ignored);
    }

    fs::path DataFile() const { return base / "data" / "preferencesdlg.raw"; }
    fs::path ConfigFile() const { return configHome / "pikoro" / "preferencesdlg.raw"; }

    fs::path base, configHome;
};

void Write(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs body in a child process, as "nobody" when the tests run as root (so that folder
// permissions hold), with at most fileSizeLimit bytes per written file; returns what body
// returned (empty when all went well).
std::string InChild(const std::function<std::string()>& body,
                    rlim_t fileSizeLimit = RLIM_INFINITY) {
    int ends[2];
    if (pipe(ends) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing the child
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(3);
        }
        const std::string result = body();
        const ssize_t wrote = write(ends[1], result.data(), result.size());
        _exit(wrote == static_cast<ssize_t>(result.size()) ? 0 : 4);
    }
    close(ends[1]);
    std::string result;
    char chunk[256];
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;) {
        result.append(chunk, static_cast<size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child failed, status " + std::to_string(status) + "; " + result;
    }
    return result;
}

std::string Describe(const DlgPreferences& p) {
    return std::to_string(p.noMusic) + "," + std::to_string(p.gamePad) + "," +
           std::to_string(p.switchPlay) + "," + std::to_string(p.padding) + "," +
           std::to_string(p.popupChoice);
}

TEST_F(PreferencesFile, AMissingFileGivesTheBuiltInValuesMusicOnAndTheFirstItem) {
    bMUSIC = false;
    isGamePad = true;
    readDlgPreferences();
    EXPECT_EQ(Describe(dlgPreferences), "0,0,0,0,1");
    ApplyDlgPreferences();
    EXPECT_TRUE(bMUSIC);
    EXPECT_FALSE(isGamePad);
}

TEST_F(PreferencesFile, OnlyAFirstByteOfOneTurnsTheMusicOff) {
    const struct {
        uint8_t firstByte;
        bool music;
    } cases[] = {{0, true}, {1, false}, {2, true}, {255, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.firstByte));
        Write(DataFile(), {c.firstByte, 0, 0, 0, 0, 0, 0, 1});
        readDlgPreferences();
        ApplyDlgPreferences();
        EXPECT_EQ(bMUSIC, c.music);
    }
}

TEST_F(PreferencesFile, EveryFieldAndThePaddingMakeTheRoundTrip) {
    dlgPreferences.noMusic = 1;
    dlgPreferences.gamePad = 1;
    dlgPreferences.switchPlay = 0xAB;
    dlgPreferences.padding = 0xCD;
    dlgPreferences.popupChoice = 0x01020304;
    writeDlgPreferences();
    EXPECT_EQ(Read(DataFile()), (Bytes{1, 1, 0xAB, 0xCD, 1, 2, 3, 4}));
    dlgPreferences = DlgPreferences();
    readDlgPreferences();
    EXPECT_EQ(Describe(dlgPreferences), "1,1,171,205,16909060");

    dlgPreferences.popupChoice = -2; // signed, big-endian
    writeDlgPreferences();
    EXPECT_EQ(Read(DataFile()), (Bytes{1, 1, 0xAB, 0xCD, 0xFF, 0xFF, 0xFF, 0xFE}));
    dlgPreferences = DlgPreferences();
    readDlgPreferences();
    EXPECT_EQ(dlgPreferences.popupChoice, -2);
}

TEST_F(PreferencesFile, DamagedFilesGiveTheBuiltInValuesForWhatTheyLack) {
    // The first `size` bytes of a record with extreme values, then bytes of no meaning.
    auto bytesOf = [](size_t size) {
        const Bytes record{0xFF, 0x80, 0x7F, 0x01, 0x80, 0x00, 0x00, 0x05};
        Bytes bytes(size, 0xEE);
        std::copy_n(record.begin(), std::min(size, record.size()), bytes.begin());
        return bytes;
    };
    const struct {
        size_t size;
        const char* expected;
    } cases[] = {{0, "0,0,0,0,1"},
                 {3, "255,128,127,0,1"},
                 {6, "255,128,127,1,1"},
                 {8, "255,128,127,1,-2147483643"},
                 {9000, "255,128,127,1,-2147483643"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Write(DataFile(), bytesOf(c.size));
        dlgPreferences = DlgPreferences();
        readDlgPreferences();
        EXPECT_EQ(Describe(dlgPreferences), c.expected);
        // The next write is always a whole record, the fields as they were read.
        writeDlgPreferences();
        const auto record = EncodeDlgPreferences(dlgPreferences);
        EXPECT_EQ(Read(DataFile()), Bytes(record.begin(), record.end()));
    }
}

TEST_F(PreferencesFile, AnUnwritableDataFolderSendsThePreferencesToTheConfigurationFolder) {
    Write(DataFile(), {0, 0, 0, 0, 0, 0, 0, 1}); // shipped with an installed program
    fs::permissions(base / "data", fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const std::string failures = InChild([&] {
        std::string out;
        readDlgPreferences();
        if (dlgPreferences.popupChoice != 1) {
            out += "the data folder's file was not read; ";
        }
        dlgPreferences.noMusic = 1;
        dlgPreferences.popupChoice = 2;
        writeDlgPreferences(); // the configuration home does not exist yet: it is made
        if (Read(ConfigFile()) != Bytes{1, 0, 0, 0, 0, 0, 0, 2}) {
            out += "the configuration folder's file is not the record; ";
        }
        dlgPreferences = DlgPreferences();
        readDlgPreferences(); // the configuration folder's file comes first
        if (Describe(dlgPreferences) != "1,0,0,0,2") {
            out += "read back " + Describe(dlgPreferences) + "; ";
        }
        return out;
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(Read(DataFile()), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Read(ConfigFile()), (Bytes{1, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(PreferencesFile, ThePreferencesStayInTheConfigurationFolderOnceThere) {
    Write(DataFile(), {0, 0, 0, 0, 0, 0, 0, 1});
    Write(ConfigFile(), {1, 0, 0, 0, 0, 0, 0, 2});
    readDlgPreferences();
    EXPECT_EQ(Describe(dlgPreferences), "1,0,0,0,2");
    dlgPreferences.gamePad = 1;
    writeDlgPreferences();
    EXPECT_EQ(Read(ConfigFile()), (Bytes{1, 1, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(Read(DataFile()), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(PreferencesFile, NowhereToWriteWritesNothingAndReportsNothing) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::create_directories(configHome);
    fs::permissions(configHome, readOnly);
    fs::permissions(base / "data", readOnly);
    const std::string failures = InChild([&] {
        dlgPreferences.noMusic = 1;
        writeDlgPreferences();
        readDlgPreferences();
        return std::string();
    });
    EXPECT_EQ(failures, "");
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_FALSE(fs::exists(configHome / "pikoro"));
}

TEST_F(PreferencesFile, AFailedWriteKeepsTheOldFile) {
    Write(DataFile(), {1, 1, 7, 7, 0, 0, 0, 2});
    fs::permissions(DataFile(), fs::perms::all);
    // Files may not grow past 4 bytes: the write of the new record fails halfway.
    const std::string failures = InChild(
        [&] {
            dlgPreferences.noMusic = 0;
            dlgPreferences.popupChoice = 1;
            writeDlgPreferences();
            return std::string();
        },
        4);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(Read(DataFile()), (Bytes{1, 1, 7, 7, 0, 0, 0, 2}));
    for (const auto& entry : fs::directory_iterator(base / "data")) {
        EXPECT_EQ(entry.path().filename(), "preferencesdlg.raw") << "a temporary file was left";
    }
}

TEST_F(PreferencesFile, ARelativeConfigurationHomeIsIgnoredForTheHomeFolder) {
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const std::string home = (base / "home").string();
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    fs::create_directories(base / "home" / ".config" / "pikoro");
    Write(base / "home" / ".config" / "pikoro" / "preferencesdlg.raw", {1, 0, 0, 0, 0, 0, 0, 2});
    readDlgPreferences();
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(Describe(dlgPreferences), "1,0,0,0,2");
}
} // namespace
