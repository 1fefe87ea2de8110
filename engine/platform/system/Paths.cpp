// The base folder beside the executable (or the installed data folder), asset paths resolved
// against it, and documents opened with the desktop's default application.
#include "platform/system/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr size_t kPathBuffer = 260;
char executablePath[kPathBuffer] = "";
char baseFolder[kPathBuffer] = "";
char pathResult[kPathBuffer] = "";
// Where names under "data" are found when the program is installed, or empty.
char installedData[kPathBuffer] = "";

// Copies text into a 260-byte buffer, cut to 259 characters.
void CopyCut(char* buffer, const std::string& text) {
    const size_t length = text.size() < kPathBuffer - 1 ? text.size() : kPathBuffer - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder above `folder`, "/" for a folder at the root.
std::string Parent(const std::string& folder) {
    const size_t slash = folder.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? "/" : folder.substr(0, slash);
}

// A name whose first part is "data", with what follows it ("" for "data" alone), or false.
bool UnderData(const char* name, const char** rest) {
    if (std::strncmp(name, "data", 4) != 0 || (name[4] != '\0' && name[4] != '/')) {
        return false;
    }
    *rest = name + 4;
    return true;
}
} // namespace

std::string ExecutablePath() {
    char found[4096];
    const ssize_t length = readlink("/proc/self/exe", found, sizeof found - 1);
    return length <= 0 ? std::string() : std::string(found, static_cast<size_t>(length));
}

void FindResourceBase() {
    if (baseFolder[0] != '\0') {
        return;
    }
    const std::string found = ExecutablePath();
    if (found.empty()) {
        CopyCut(baseFolder, ".");
        return;
    }
    FindResourceBaseFrom(found.c_str());
}

void FindResourceBaseFrom(const char* executable) {
    CopyCut(executablePath, executable);
    const std::string folder = Parent(executable);
    CopyCut(baseFolder, folder);
    installedData[0] = '\0';
    // The build folder's layout (data beside the program) wins; an installed program finds its
    // data in share/pikoro beside its bin folder; with neither, names still point beside it.
    if (IsFolder(folder + "/data")) {
        return;
    }
    const std::string shared = (folder == "/" ? "" : Parent(folder)) + "/share/pikoro";
    if (IsFolder(shared)) {
        CopyCut(installedData, shared);
    }
}

void SetResourceBase(const char* folder) {
    CopyCut(baseFolder, folder);
    installedData[0] = '\0';
}

const char* GetResourcePath(const char* relativePath) {
    if (relativePath[0] == '\\' || relativePath[0] == '/') {
        ++relativePath;
    }
    std::string resolved = std::string(baseFolder) + "/" + relativePath;
    const char* rest = nullptr;
    if (installedData[0] != '\0') {
        std::string name(relativePath);
        for (char& c : name) {
            c = c == '\\' ? '/' : c;
        }
        if (UnderData(name.c_str(), &rest)) {
            resolved = std::string(installedData) + rest;
        }
    }
    CopyCut(pathResult, resolved);
    for (char* c = pathResult; *c; ++c) {
        if (*c == '\\') {
            *c = '/';
        }
    }
    return pathResult;
}

int OpenDocument(const char* absolutePath) {
    if (absolutePath == nullptr || absolutePath[0] == '\0') {
        return -50;
    }
    // The path goes to xdg-open as one argument, never through a shell. A double fork leaves no
    // child for the caller to wait on, so the launcher is never blocked. The pipe closes by
    // itself when xdg-open starts; when it cannot start, the grandchild writes its errno first.
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(started[0]);
        close(started[1]);
        return -1;
    }
    if (child == 0) {
        close(started[0]);
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(absolutePath),
                                  nullptr};
            execvp("xdg-open", argv);
            const int why = errno;
            (void)!write(started[1], &why, sizeof why);
            _exit(127);
        }
        _exit(0);
    }
    close(started[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int why = 0;
    ssize_t got;
    do {
        got = read(started[0], &why, sizeof why);
    } while (got < 0 && errno == EINTR);
    close(started[0]);
    return got == static_cast<ssize_t>(sizeof why) ? kNoDocumentOpener : 0;
}
