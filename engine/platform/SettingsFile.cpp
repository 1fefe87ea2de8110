// Settings files: the user's configuration folder, writable folders, whole-file replacement.
#include "platform/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string UserConfigFolder(const char* program) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // The XDG rules have relative paths ignored, so such a value falls through to HOME.
    if (configHome != nullptr && configHome[0] == '/') {
        return std::string(configHome) + "/" + program;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config/" + program;
    }
    return "";
}

namespace {
// Creates a new file named after the pattern (ending in XXXXXX); its descriptor, or -1.
int CreateUniqueFile(const std::string& pattern, std::vector<char>* name) {
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated copy;
    // the caller finds the real name there afterwards.
    name->assign(pattern.begin(), pattern.end());
    name->push_back('\0');
    return mkstemp(name->data());
}
} // namespace

bool IsFolderWritable(const std::string& folder) {
    std::vector<char> name;
    const int fd = CreateUniqueFile(folder + "/.write-test-XXXXXX", &name);
    if (fd < 0) {
        return false;
    }
    close(fd);
    unlink(name.data());
    return true;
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
    // Parents come first: "/a/b" makes "/a", then itself. A slash at position 0 ends the
    // recursion, as the root needs no making.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
        return false;
    }
    // EEXIST covers a folder that another process made since the stat, and a path with a trailing
    // slash, whose recursive call has just made it.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool PathExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

long ReadFileStart(const std::string& path, unsigned char* buffer, size_t capacity) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    const size_t got = std::fread(buffer, 1, capacity, file);
    std::fclose(file);
    return static_cast<long>(got);
}

bool ReplaceFileWhole(const std::string& path, const unsigned char* bytes, size_t size) {
    std::vector<char> name;
    // The new file lies in the same folder because rename replaces a file in one step only within
    // a file system.
    const int fd = CreateUniqueFile(path + ".new-XXXXXX", &name);
    if (fd < 0) {
        return false;
    }
    // mkstemp creates the file with mode 0600; this lets others read it.
    bool ok = fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < size;) {
        // write may take only part of the bytes, so the loop goes on from done. A result of 0
        // counts as failure, or the loop might never end.
        const ssize_t wrote = write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        ok = wrote > 0;
        done += ok ? static_cast<size_t>(wrote) : 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    ok = ok && fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failure.
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(name.data(), path.c_str()) == 0;
    if (!ok) {
        unlink(name.data());
    }
    return ok;
}
