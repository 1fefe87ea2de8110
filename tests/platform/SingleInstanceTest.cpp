// The one-copy lock: it lies only in a folder of the user's own, never follows a link, and never
// touches a file that another user left, whatever $XDG_RUNTIME_DIR and the temporary folder hold.
#include "platform/system/SingleInstance.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr uid_t kNobody = 65534;

// A copy's claim, made in a child process that keeps what it claimed until the object goes.
class Claim {
  public:
    // Claims with the two variables set (an empty value unsets it).
    Claim(const std::string& runtime, const std::string& temporary) {
        int answer[2], release[2];
        if (pipe(answer) != 0 || pipe(release) != 0) {
            return;
        }
        child = fork();
        if (child == 0) {
            close(answer[0]);
            close(release[1]);
            runtime.empty() ? unsetenv("XDG_RUNTIME_DIR")
                            : setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("TMPDIR", temporary.c_str(), 1);
            alarm(60); // a claim stuck in an open ends the child instead of hanging the test
            const std::string said = std::string(ClaimSingleInstance() ? "claimed " : "refused ") +
                                     SingleInstanceLockPath();
            const ssize_t wrote = write(answer[1], said.data(), said.size());
            close(answer[1]);
            char byte;
            const ssize_t got = read(release[0], &byte, 1); // until the test lets go
            _exit(wrote > 0 && got == 0 ? 0 : 1);
        }
        close(answer[1]);
        close(release[0]);
        releaseEnd = release[1];
        char chunk[512];
        for (ssize_t got; (got = read(answer[0], chunk, sizeof chunk)) > 0;) {
            said.append(chunk, static_cast<size_t>(got));
        }
        close(answer[0]);
    }
    ~Claim() {
        close(releaseEnd);
        if (child > 0) {
            waitpid(child, nullptr, 0);
        }
    }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    // "claimed PATH" or "refused PATH" (the lock's path, empty when there is none).
    std::string said;

  private:
    pid_t child = -1;
    int releaseEnd = -1;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A folder of the test's own, with a shared folder (everyone writes, as /tmp) and the user's
// private one (mode 0700) in it.
class LockFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("pikoro-lock-" + std::to_string(getpid())) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(base);
        fs::create_directories(base / "shared");
        fs::permissions(base / "shared", fs::perms::all | fs::perms::sticky_bit);
        fs::create_directories(base / "private");
        fs::permissions(base / "private", fs::perms::owner_all);
        fs::create_directories(base / "tmp");
        fs::permissions(base / "tmp", fs::perms::all | fs::perms::sticky_bit);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(base.parent_path(), ignored);
    }
    // Where the lock goes when the runtime folder cannot take it.
    std::string OwnTemporaryLock() const {
        return (base / "tmp" / ("pikoro-" + std::to_string(getuid())) / "pikoro.lock").string();
    }
    fs::path base;
};

TEST_F(LockFolders, APrivateRuntimeFolderHoldsTheLockAndASecondCopyIsRefused) {
    const std::string lock = (base / "private" / "pikoro.lock").string();
    const Claim first((base / "private").string(), (base / "tmp").string());
    EXPECT_EQ(first.said, "claimed " + lock);
    EXPECT_EQ(Contents(lock).empty(), false) << "the running copy's id is not in the lock";
    const Claim second((base / "private").string(), (base / "tmp").string());
    EXPECT_EQ(second.said, "refused " + lock);
}

TEST_F(LockFolders, WithoutARuntimeFolderTheLockLiesInAPrivateFolderOfTheUsersOwn) {
    const Claim first("", (base / "tmp").string());
    EXPECT_EQ(first.said, "claimed " + OwnTemporaryLock());
    struct stat info {};
    ASSERT_EQ(lstat(fs::path(OwnTemporaryLock()).parent_path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    const Claim second("", (base / "tmp").string());
    EXPECT_EQ(second.said, "refused " + OwnTemporaryLock());
}

// What another user (or anyone) could have left where the lock would go, and what the claim does.
struct LockCase {
    const char* name;
    bool needsAnotherUser;
    std::function<void(const fs::path& base)> make;
    const char* runtime;   // under base; "" for none
    const char* lock;      // where the lock lies: under base, "own" for the one in the user's
                           // temporary folder, "" for nowhere
    bool held;             // a lock is held there, so that a second copy is refused
    const char* untouched; // a file under base whose content "theirs\n" must stay
};

void OwnedByNobody(const fs::path& path) { ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0); }

TEST_F(LockFolders, TheLockIsNeverAnotherUsersNorBehindALink) {
    const LockCase cases[] = {
        // Another account made the lock in a shared runtime folder and holds it (below).
        {"a held lock of another user in a shared runtime folder", true,
         [](const fs::path& base) {
             WriteText(base / "shared" / "pikoro.lock", "theirs\n");
             OwnedByNobody(base / "shared" / "pikoro.lock");
         },
         "shared", "own", true, "shared/pikoro.lock"},
        // Left world-writable, not held: it is neither emptied nor filled with our id.
        {"a world-writable lock of another user", true,
         [](const fs::path& base) {
             WriteText(base / "shared" / "pikoro.lock", "theirs\n");
             fs::permissions(base / "shared" / "pikoro.lock", fs::perms::all);
             OwnedByNobody(base / "shared" / "pikoro.lock");
         },
         "shared", "own", true, "shared/pikoro.lock"},
        // A folder of the user's own that everyone may write in is no private folder.
        {"a world-writable runtime folder of the user's own", false,
         [](const fs::path& base) {
             fs::create_directories(base / "open");
             fs::permissions(base / "open", fs::perms::all);
         },
         "open", "own", true, ""},
        {"a runtime folder that is a link to a private one", false,
         [](const fs::path& base) {
             fs::create_directory_symlink(base / "private", base / "link");
         },
         "link", "own", true, ""},
        {"a lock that is a link", false,
         [](const fs::path& base) {
             WriteText(base / "target", "theirs\n");
             fs::create_symlink(base / "target", base / "private" / "pikoro.lock");
         },
         "private", "private/pikoro.lock", false, "target"},
        {"a lock that is a FIFO", false,
         [](const fs::path& base) { mkfifo((base / "private" / "pikoro.lock").c_str(), 0600); },
         "private", "private/pikoro.lock", false, ""},
        {"a lock of another user in the user's own folder", true,
         [](const fs::path& base) {
             WriteText(base / "private" / "pikoro.lock", "theirs\n");
             OwnedByNobody(base / "private" / "pikoro.lock");
         },
         "private", "private/pikoro.lock", false, "private/pikoro.lock"},
        // Another account made the user's temporary folder first: no lock at all.
        {"the user's temporary folder made by another user", true,
         [](const fs::path& base) {
             const fs::path folder = base / "tmp" / ("pikoro-" + std::to_string(getuid()));
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::all);
             WriteText(folder / "pikoro.lock", "theirs\n");
             OwnedByNobody(folder / "pikoro.lock");
             OwnedByNobody(folder);
         },
         "", "", false, ""},
        {"the user's temporary folder is a link", false,
         [](const fs::path& base) {
             fs::create_directory_symlink(base / "private",
                                          base / "tmp" / ("pikoro-" + std::to_string(getuid())));
         },
         "", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && geteuid() != 0) {
            std::printf("only a test run as root can make files of another user: \"%s\" is not "
                        "tried\n",
                        c.name);
            continue;
        }
        TearDown();
        SetUp();
        c.make(base);
        // The other user's copy holds its lock while ours starts.
        const int held = open((base / "shared" / "pikoro.lock").c_str(), O_RDONLY | O_CLOEXEC);
        if (held >= 0) {
            flock(held, LOCK_EX | LOCK_NB);
        }
        const std::string runtime = *c.runtime ? (base / c.runtime).string() : "";
        const std::string expected = std::string(c.lock) == "own" ? OwnTemporaryLock()
                                     : *c.lock                    ? (base / c.lock).string()
                                                                  : "";
        {
            const Claim claim(runtime, (base / "tmp").string());
            EXPECT_EQ(claim.said, "claimed " + expected);
            if (*c.untouched) {
                EXPECT_EQ(Contents(base / c.untouched), "theirs\n");
            }
            // A lock that was taken refuses a second copy; without one both play.
            const Claim second(runtime, (base / "tmp").string());
            EXPECT_EQ(second.said, (c.held ? "refused " : "claimed ") + expected);
        }
        if (held >= 0) {
            close(held);
        }
    }
}
} // namespace
