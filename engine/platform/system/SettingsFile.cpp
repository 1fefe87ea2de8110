// Settings files: the user's configuration folder, writable folders, whole-file replacement.
#include "platform/system/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string UserConfigFolder(const char* program) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') {
        return std::string(configHome) + "/" + program;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config/" + program;
    }
    return "";
}

std::vector<std::string> SystemConfigFolders(const char* program) {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::vector<std::string> folders;
    std::string list = dirs != nullptr ? dirs : "";
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(':', start);
        end = end == std::string::npos ? list.size() : end;
        if (end > start && list[start] == '/') {
            folders.push_back(list.substr(start, end - start) + "/" + program);
        }
        start = end + 1;
    }
    if (folders.empty()) {
        folders.push_back(std::string("/etc/xdg/") + program);
    }
    return folders;
}

namespace {
// The six characters mkstemp puts in place of XXXXXX.
constexpr size_t kUniqueLength = 6;

// Creates a new file named after the pattern (ending in XXXXXX); its descriptor, or -1.
int CreateUniqueFile(const std::string& pattern, std::vector<char>* name) {
    name->assign(pattern.begin(), pattern.end());
    name->push_back('\0');
    return mkstemp(name->data());
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
    for (size_t done = 0; done < size;) {
        const ssize_t wrote = write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// True for `prefix` followed by exactly the six letters or digits that mkstemp chooses.
bool IsUniqueName(const char* name, const std::string& prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0 ||
        std::strlen(name) != prefix.size() + kUniqueLength) {
        return false;
    }
    for (const char* c = name + prefix.size(); *c != '\0'; ++c) {
        const bool letterOrDigit =
            (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

// Removes the user's own regular files in the folder named `prefix` plus six letters or digits:
// what a write cut short by a kill left behind.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat info;
        if (IsUniqueName(entry->d_name, prefix) &&
            fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == getuid()) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

// The folder itself when it exists, else its nearest existing parent (where it would be made).
std::string NearestExistingFolder(std::string folder) {
    struct stat info;
    while (!folder.empty() && stat(folder.c_str(), &info) != 0) {
        const size_t slash = folder.find_last_of('/');
        folder = slash == std::string::npos ? "" : slash == 0 ? "/" : folder.substr(0, slash);
    }
    return folder;
}
} // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool CanReplaceFileWhole(const std::string& path, size_t size) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return false; // a folder is never replaced by a file
    }
    const std::string existing = NearestExistingFolder(FolderOf(path));
    if (existing.empty()) {
        return false;
    }
    // A file without a name: the system removes it on close, and a kill leaves nothing behind.
    const int fd = open(existing.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A file system without unnamed files: only the permission can be asked.
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported && access(existing.c_str(), W_OK | X_OK) == 0;
    }
    const std::vector<unsigned char> bytes(size, 0);
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    return ok;
}

bool MakeFolders(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
        return false;
    }
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool PathExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

long ReadFileStart(const std::string& path, unsigned char* buffer, size_t capacity) {
    // Without O_NONBLOCK a FIFO would wait here for a writer that never comes.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENXIO ? kNotARegularFile : -1; // a socket, or a device without its driver
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return kNotARegularFile;
    }
    size_t got = 0;
    while (got < capacity) {
        const ssize_t read = ::read(fd, buffer + got, capacity - got);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        got += static_cast<size_t>(read);
    }
    close(fd);
    return static_cast<long>(got);
}

bool ReplaceFileWhole(const std::string& path, const unsigned char* bytes, size_t size) {
    const std::string folder = FolderOf(path);
    RemoveLeftovers(folder, path.substr(path.find_last_of('/') + 1) + ".new-");
    RemoveLeftovers(folder, ".write-test-"); // the folder probe of earlier versions
    std::vector<char> newName;
    const int fd = CreateUniqueFile(path + ".new-XXXXXX", &newName);
    if (fd < 0) {
        return false;
    }
    bool ok = fchmod(fd, 0644) == 0 && WriteAll(fd, bytes, size) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(newName.data(), path.c_str()) == 0;
    if (!ok) {
        unlink(newName.data());
    }
    return ok;
}
