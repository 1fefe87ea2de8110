// The single-copy lock: flock on a file holding the running copy's process id, and SIGUSR1 as
// the request to come to the front, also written as a byte into a pipe that an event loop can
// wait on.
#include "platform/system/SingleInstance.h"
#include "platform/system/Translation.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::atomic<bool> bringToFrontRequested{false};
int requestPipe[2] = {-1, -1}; // made before the handler is installed, never closed

// The byte comes first: whoever wakes on it and finds no request yet sees it a moment later.
void OnBringToFront(int) {
    const int saved = errno;
    if (requestPipe[1] >= 0) {
        const ssize_t written = write(requestPipe[1], "", 1); // a full pipe already wakes
        static_cast<void>(written);
    }
    bringToFrontRequested = true;
    errno = saved;
}

// The process id written in the lock file, or 0 when it holds none or is not ours.
pid_t RunningCopy(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_uid != getuid()) {
        return 0;
    }
    char text[32] = {};
    const ssize_t length = pread(fd, text, sizeof text - 1, 0);
    if (length <= 0) {
        return 0;
    }
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 1 ? static_cast<pid_t>(pid) : 0;
}
} // namespace

namespace {
// True for a real folder (not a link to one) of the user's own that no one else may write in.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user's own folder under the temporary folder, made (mode 0700) when missing; empty when
// what is there is not private.
std::string PrivateTemporaryFolder() {
    std::error_code error;
    std::string temporary = std::filesystem::temp_directory_path(error).string();
    if (error || temporary.empty()) {
        temporary = "/tmp";
    }
    const std::string folder = temporary + "/pikoro-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return "";
    }
    return IsPrivateFolder(folder) ? folder : "";
}
} // namespace

std::string SingleInstanceLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) {
        return std::string(runtime) + "/pikoro.lock";
    }
    const std::string folder = PrivateTemporaryFolder();
    return folder.empty() ? "" : folder + "/pikoro.lock";
}

bool ClaimSingleInstance() {
    // Ready for a request before any other copy can read our id.
    if (requestPipe[0] < 0 && pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        requestPipe[0] = requestPipe[1] = -1;
    }
    struct sigaction request {};
    request.sa_handler = OnBringToFront;
    sigemptyset(&request.sa_mask);
    request.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &request, nullptr);

    // No lock can be had anywhere, or only one another user could hold: better two copies than
    // none.
    const std::string path = SingleInstanceLockPath();
    if (path.empty()) {
        return true;
    }
    // A FIFO would block the open; a link may lead anywhere.
    const int fd =
        open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat info {};
    const bool usable =
        fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == getuid();
    if (!usable) {
        if (fd >= 0 || errno == ELOOP) {
            TellOnStandardError(Translate("%s is not a file of this user's own: no lock is taken"),
                                path.c_str());
        }
        if (fd >= 0) {
            close(fd);
        }
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const pid_t running = RunningCopy(fd);
        if (running > 0) {
            kill(running, SIGUSR1);
        }
        close(fd);
        return false;
    }
    // The descriptor stays open (and the lock held) until the process ends.
    // Without the id a later copy still stops; it just cannot bring this one to the front.
    const std::string id = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        const ssize_t written = pwrite(fd, id.data(), id.size(), 0);
        static_cast<void>(written);
    }
    return true;
}

bool TakeBringToFrontRequest() {
    if (!bringToFrontRequested.exchange(false)) {
        return false;
    }
    char bytes[64];
    while (requestPipe[0] >= 0 && read(requestPipe[0], bytes, sizeof bytes) > 0) {
    }
    return true;
}

int BringToFrontRequestDescriptor() { return requestPipe[0]; }
