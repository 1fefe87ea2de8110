// The preferences record: its 8 bytes, damaged files, where the file lives and failed writes.
#include "app/Preferences.h"
#include "app/Kiosk.h"
#include "games/Screen.h"
#include "platform/system/Paths.h"
#include "platform/system/SettingsFile.h"
#include "support/Replay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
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
        // No defaults of the computer the tests run on.
        setenv("XDG_CONFIG_DIRS", (base / "no-system-folder").c_str(), 1);
        dlgPreferences = DlgPreferences();
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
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

// The bytes of a regular file (a FIFO is never opened: nothing may wait on one).
Bytes Read(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return {};
    }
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
        alarm(60);                // a child stuck in an open ends instead of hanging the test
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

TEST_F(PreferencesFile, NowhereToWriteKeepsTheOldFileAndSaysSo) {
    Write(DataFile(), {1, 1, 0, 0, 0, 0, 0, 2});
    fs::permissions(DataFile(), fs::perms::all);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::create_directories(configHome);
    fs::permissions(configHome, readOnly);
    fs::permissions(base / "data", readOnly);
    const std::string said = InChild([&] {
        std::string out;
        if (PreferencesCanBeSaved()) {
            out += "the launcher would say nothing; ";
        }
        dlgPreferences.noMusic = 0;
        testing::internal::CaptureStderr();
        const bool saved = writeDlgPreferences();
        const std::string errors = testing::internal::GetCapturedStderr();
        return out + (saved ? "saved; " : "") + errors;
    });
    EXPECT_EQ(said, "pikoro: the choices cannot be saved in " + DataFile().string() + ", nor in " +
                        ConfigFile().string() + "; the old ones stay\n");
    EXPECT_EQ(Read(DataFile()), (Bytes{1, 1, 0, 0, 0, 0, 0, 2}));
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

// What lies at a settings path, made by the test; the record the read finds, what it says, and
// where the next write lands (the data folder's file or the configuration folder's).
struct PathCase {
    const char* name;
    std::function<void(const fs::path& data, const fs::path& config)> make;
    const char* read;    // the record after readDlgPreferences
    bool saysNotAFile;   // the read said so on the standard error stream
    bool savedInData;    // else in the configuration folder
    bool configKeptAsIs; // nothing was written at the configuration path
};

void MakeFifo(const fs::path& path) {
    fs::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
}

TEST_F(PreferencesFile, SettingsPathsThatAreNoRegularFileAreNeverWaitedOnAndCountAsNoFile) {
    const Bytes stored{1, 0, 0, 0, 0, 0, 0, 2};
    const PathCase cases[] = {
        {"a FIFO in the data folder", [](auto data, auto) { MakeFifo(data); }, "0,0,0,0,1", true,
         true, true},
        {"a folder in the data folder", [](auto data, auto) { fs::create_directories(data); },
         "0,0,0,0,1", true, false, false},
        // The link is read through, then replaced by a file: what it led to stays as it was.
        {"a link to a file",
         [&](auto data, auto) {
             Write(data.parent_path().parent_path() / "elsewhere", stored);
             fs::create_symlink(data.parent_path().parent_path() / "elsewhere", data);
         },
         "1,0,0,0,2", false, true, true},
        {"a link to a FIFO",
         [](auto data, auto) {
             MakeFifo(data.parent_path() / "fifo");
             fs::create_symlink(data.parent_path() / "fifo", data);
         },
         "0,0,0,0,1", true, true, true},
        {"a link to a device", [](auto data, auto) { fs::create_symlink("/dev/zero", data); },
         "0,0,0,0,1", true, true, true},
        {"a FIFO in the configuration folder",
         [&](auto data, auto config) {
             Write(data, stored);
             MakeFifo(config);
         },
         "1,0,0,0,2", true, true, true},
        {"a folder in the configuration folder",
         [&](auto data, auto config) {
             Write(data, stored);
             fs::create_directories(config);
         },
         "1,0,0,0,2", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base / "data");
        fs::remove_all(configHome);
        fs::create_directories(base / "data");
        fs::permissions(base / "data", fs::perms::all);
        c.make(DataFile(), ConfigFile());
        fs::create_directories(configHome / "pikoro");
        fs::permissions(configHome, fs::perms::all);
        fs::permissions(configHome / "pikoro", fs::perms::all);
        const fs::file_type configType = fs::symlink_status(ConfigFile()).type();
        const std::string result = InChild([&] {
            dlgPreferences = DlgPreferences();
            testing::internal::CaptureStderr();
            readDlgPreferences();
            const std::string said = testing::internal::GetCapturedStderr();
            std::string out = Describe(dlgPreferences) + "|";
            const size_t at = said.find(" is not a regular file");
            const bool once = at != std::string::npos &&
                              said.find(" is not a regular file", at + 1) == std::string::npos;
            out += once ? "said|" : said.empty() ? "|" : said + "|";
            dlgPreferences.gamePad = 1;
            out += writeDlgPreferences() ? "saved" : "not saved";
            return out;
        });
        EXPECT_EQ(result, std::string(c.read) + (c.saysNotAFile ? "|said|" : "||") + "saved");
        // The record read, with the game-pad box now checked.
        const Bytes expected = std::string(c.read) == "1,0,0,0,2" ? Bytes{1, 1, 0, 0, 0, 0, 0, 2}
                                                                  : Bytes{0, 1, 0, 0, 0, 0, 0, 1};
        EXPECT_EQ(Read(c.savedInData ? DataFile() : ConfigFile()), expected);
        if (fs::exists(base / "elsewhere")) {
            EXPECT_EQ(Read(base / "elsewhere"), stored);
            fs::remove(base / "elsewhere");
        }
        if (c.configKeptAsIs) {
            EXPECT_EQ(fs::symlink_status(ConfigFile()).type(), configType);
        }
    }
}

// A small file system of its own (64 KiB) over the data folder, filled up; unmounted at the end.
class FullDataFolder : public PreferencesFile {
  protected:
    void SetUp() override {
        PreferencesFile::SetUp();
        if (mount("tmpfs", (base / "data").c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) {
            skipped =
                std::string("no small file system can be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    void TearDown() override {
        if (mounted) {
            umount2((base / "data").c_str(), MNT_DETACH);
        }
        PreferencesFile::TearDown();
    }
    bool mounted = false;
    std::string skipped;
};

// The folder has room for an empty file but not for the record: the choice goes to the
// configuration folder, or, when that is full too, is said, and the old file stays.
TEST_F(FullDataFolder, TheChoiceGoesWhereThereIsRoomOrIsSaid) {
    if (!mounted) {
        GTEST_SKIP() << skipped;
    }
    for (const bool configFullToo : {false, true}) {
        SCOPED_TRACE(configFullToo ? "the configuration folder is full too" : "");
        fs::remove_all(configHome);
        configHome = configFullToo ? base / "data" / "config" : base / "config";
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        fs::remove(base / "data" / "filler");
        Write(DataFile(), {1, 1, 0, 0, 0, 0, 0, 2});
        fs::create_directories(configHome / "pikoro");
        replay::FillFileSystem((base / "data").string());
        EXPECT_EQ(PreferencesCanBeSaved(), !configFullToo);
        dlgPreferences = DlgPreferences();
        testing::internal::CaptureStderr();
        const bool saved = writeDlgPreferences();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saved, !configFullToo);
        EXPECT_EQ(said.find("cannot be saved") != std::string::npos, configFullToo) << said;
        EXPECT_EQ(Read(DataFile()), (Bytes{1, 1, 0, 0, 0, 0, 0, 2}));
        EXPECT_EQ(Read(ConfigFile()), (configFullToo ? Bytes{} : Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
        for (const auto& entry : fs::directory_iterator(base / "data")) {
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos)
                << "a temporary file was left";
        }
    }
}

// Another user's file in a folder that everyone may write in but only owners may replace in
// (the sticky bit, as in /tmp): read when it can be, and the choice goes to the user's own
// configuration folder.
TEST_F(PreferencesFile, AnotherUsersFileInASharedDataFolderSendsTheChoiceToTheUsersOwnFolder) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a test run as root can make a file of another user";
    }
    const struct {
        fs::perms mode;
        const char* read;
    } cases[] = {{fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read,
                  "1,0,0,0,2"},
                 {fs::perms::owner_read | fs::perms::owner_write, "0,0,0,0,1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        fs::remove_all(configHome);
        Write(DataFile(), {1, 0, 0, 0, 0, 0, 0, 2});
        fs::permissions(DataFile(), c.mode);
        fs::permissions(base / "data", fs::perms::all | fs::perms::sticky_bit);
        const std::string result = InChild([&] {
            dlgPreferences = DlgPreferences();
            readDlgPreferences();
            std::string out = Describe(dlgPreferences);
            dlgPreferences.gamePad = 1;
            return out + (writeDlgPreferences() ? "" : " not saved");
        });
        EXPECT_EQ(result, c.read);
        EXPECT_EQ(Read(DataFile()), (Bytes{1, 0, 0, 0, 0, 0, 0, 2}));
        const Bytes config = Read(ConfigFile());
        ASSERT_EQ(config.size(), kDlgPreferencesSize);
        EXPECT_EQ(config[1], 1);
    }
}

// A save killed between its new file and the rename left that file behind, and the folder probe
// of earlier versions its test file: the next save removes exactly those, the user's own regular
// files of those names, and nothing else.
TEST_F(PreferencesFile, TheNextSaveRemovesWhatAnInterruptedSaveLeftAndNothingElse) {
    const fs::path data = base / "data";
    const std::vector<std::string> leftovers = {"preferencesdlg.raw.new-Ab3xYz",
                                                ".write-test-09qRsT"};
    const std::vector<std::string> others = {
        "preferencesdlg.raw.new-abc", "preferencesdlg.raw.new-Ab3xYz7", "other.raw.new-Ab3xYz",
        "preferencesdlg.raw.new-Ab-xYz", ".write-test-kept"};
    for (const auto& name : leftovers) {
        Write(data / name, {9});
    }
    for (const auto& name : others) {
        Write(data / name, {9});
    }
    Write(base / "target", {9});
    fs::create_symlink(base / "target", data / "preferencesdlg.raw.new-Link00");
    fs::create_directories(data / "preferencesdlg.raw.new-Fold00");
    std::vector<std::string> kept = others;
    kept.insert(kept.end(), {"preferencesdlg.raw.new-Link00", "preferencesdlg.raw.new-Fold00"});
    if (geteuid() == 0) {
        Write(data / "preferencesdlg.raw.new-Other0", {9});
        ASSERT_EQ(chown((data / "preferencesdlg.raw.new-Other0").c_str(), kNobody, kNobody), 0);
        kept.push_back("preferencesdlg.raw.new-Other0");
    } else {
        std::printf("only a test run as root can leave a file of another user: not tried\n");
    }
    kept.push_back("preferencesdlg.raw");
    EXPECT_TRUE(writeDlgPreferences());
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(data)) {
        found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(found, kept);
    EXPECT_EQ(Read(base / "target"), Bytes{9});
}

// Whether the choices can be saved is tried without a single file appearing in the folders, with
// the configuration folder there and not made yet (tried at its parent, and not made).
TEST_F(PreferencesFile, AskingWhetherTheChoicesCanBeSavedMakesNoFile) {
    for (const bool configThere : {true, false}) {
        SCOPED_TRACE(configThere ? "the configuration folder is there" : "not made yet");
        if (configThere) {
            fs::create_directories(configHome / "pikoro");
        } else {
            fs::remove_all(configHome);
        }
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        for (const fs::path& folder : {base / "data", configThere ? configHome / "pikoro" : base}) {
            ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
        }
        EXPECT_TRUE(PreferencesCanBeSaved());
        char events[4096];
        EXPECT_LE(read(watch, events, sizeof events), 0) << "a file was made";
        close(watch);
    }
}

// A computer's defaults for every account, in the system configuration folders (XDG_CONFIG_DIRS,
// "@" standing for the test's folder), beside the user's own records: the record read, whether
// kiosk mode is the default, and what is said on the standard error stream.
struct SystemCase {
    const char* name;
    const char* folders;
    std::map<std::string, Bytes> records; // folder -> its pikoro/preferencesdlg.raw
    const char* kioskIn;                  // the folder with a file pikoro/kiosk, or none
    Bytes dataRecord, configRecord;       // the user's own (none when empty)
    const char* read;
    bool kiosk;
    const char* said; // "@" standing for the test's folder
};

TEST_F(PreferencesFile, TheComputersDefaultsCountWhenTheUserHasNoRecord) {
    const Bytes system{1, 1, 0, 0, 0, 0, 0, 2};
    const char* damaged = "pikoro: @/a/pikoro/preferencesdlg.raw is not a whole record of 8 "
                          "bytes: the built-in choices are used\n";
    const SystemCase cases[] = {
        {"only the system's", "@/a", {{"a", system}}, nullptr, {}, {}, "1,1,0,0,2", false, ""},
        {"the user's data folder's wins",
         "@/a",
         {{"a", system}},
         nullptr,
         {0, 1, 0, 0, 0, 0, 0, 3},
         {},
         "0,1,0,0,3",
         false,
         ""},
        {"the user's configuration folder's wins",
         "@/a",
         {{"a", system}},
         nullptr,
         {},
         {1, 0, 0, 0, 0, 0, 0, 4},
         "1,0,0,0,4",
         false,
         ""},
        {"the first folder that has one",
         "@/a:@/b:@/c",
         {{"b", {1, 0, 0, 0, 0, 0, 0, 2}}, {"c", {0, 1, 0, 0, 0, 0, 0, 2}}},
         nullptr,
         {},
         {},
         "1,0,0,0,2",
         false,
         ""},
        {"kiosk by default", "@/a:@/b", {}, "b", {}, {}, "0,0,0,0,1", true, ""},
        {"kiosk with the user's record",
         "@/b",
         {{"b", system}},
         "b",
         {0, 0, 0, 0, 0, 0, 0, 1},
         {},
         "0,0,0,0,1",
         true,
         ""},
        {"a cut record",
         "@/a:@/b",
         {{"a", {1, 1, 0}}, {"b", system}},
         nullptr,
         {},
         {},
         "0,0,0,0,1",
         false,
         damaged},
        {"an empty record", "@/a", {{"a", {}}}, nullptr, {}, {}, "0,0,0,0,1", false, damaged},
    };
    const auto withBase = [&](std::string text) {
        for (size_t at; (at = text.find('@')) != std::string::npos;) {
            text.replace(at, 1, (base / "system").string());
        }
        return text;
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base / "system");
        fs::remove_all(configHome);
        fs::remove(DataFile());
        setenv("XDG_CONFIG_DIRS", withBase(c.folders).c_str(), 1);
        for (const auto& [folder, bytes] : c.records) {
            Write(base / "system" / folder / "pikoro" / "preferencesdlg.raw", bytes);
        }
        if (c.kioskIn != nullptr) {
            Write(base / "system" / c.kioskIn / "pikoro" / "kiosk", {});
        }
        if (!c.dataRecord.empty()) {
            Write(DataFile(), c.dataRecord);
        }
        if (!c.configRecord.empty()) {
            Write(ConfigFile(), c.configRecord);
        }
        dlgPreferences = DlgPreferences();
        testing::internal::CaptureStderr();
        readDlgPreferences();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), withBase(c.said));
        EXPECT_EQ(Describe(dlgPreferences), c.read);
        EXPECT_EQ(IsKioskTheSystemDefault(), c.kiosk);
    }
}

// The system folders: XDG_CONFIG_DIRS's absolute entries in order, else /etc/xdg.
TEST(SystemConfigFolders, TheAbsoluteEntriesInOrderElseEtcXdg) {
    const struct {
        const char* value; // nullptr: unset
        std::vector<std::string> folders;
    } cases[] = {
        {nullptr, {"/etc/xdg/pikoro"}},          {"", {"/etc/xdg/pikoro"}},
        {"/school/xdg", {"/school/xdg/pikoro"}}, {"/a::/b:", {"/a/pikoro", "/b/pikoro"}},
        {"relative:/b", {"/b/pikoro"}},          {"relative", {"/etc/xdg/pikoro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value != nullptr) {
            setenv("XDG_CONFIG_DIRS", c.value, 1);
        } else {
            unsetenv("XDG_CONFIG_DIRS");
        }
        EXPECT_EQ(SystemConfigFolders("pikoro"), c.folders);
    }
    unsetenv("XDG_CONFIG_DIRS");
}

// The computer's record is read, and every save goes to the user's own folders: the system folder
// (one the user cannot write in) is never written, whether the data folder takes the record or
// not.
TEST_F(PreferencesFile, TheComputersRecordIsNeverWritten) {
    const fs::path system = base / "system" / "pikoro";
    Write(system / "preferencesdlg.raw", {1, 1, 0, 0, 0, 0, 0, 2});
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(system, readOnly);
    setenv("XDG_CONFIG_DIRS", (base / "system").c_str(), 1);
    for (const bool dataWritable : {true, false}) {
        SCOPED_TRACE(dataWritable ? "the data folder takes it" : "the configuration folder");
        fs::remove_all(configHome);
        fs::permissions(base / "data", dataWritable ? fs::perms::all : readOnly);
        const std::string result = InChild([&] {
            dlgPreferences = DlgPreferences();
            readDlgPreferences();
            std::string out = Describe(dlgPreferences);
            out += PreferencesCanBeSaved() ? "" : " cannot be saved";
            dlgPreferences.gamePad = 0;
            return out + (writeDlgPreferences() ? "" : " not saved");
        });
        EXPECT_EQ(result, "1,1,0,0,2");
        EXPECT_EQ(Read(dataWritable ? DataFile() : ConfigFile()), (Bytes{1, 0, 0, 0, 0, 0, 0, 2}));
        EXPECT_EQ(Read(system / "preferencesdlg.raw"), (Bytes{1, 1, 0, 0, 0, 0, 0, 2}));
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(system)) {
            found.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(found, std::vector<std::string>{"preferencesdlg.raw"});
        fs::remove(DataFile());
    }
}
} // namespace
