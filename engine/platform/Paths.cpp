// The base folder beside the executable, asset paths resolved against it, and documents opened
// with the desktop's default application.
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr size_t kPathBuffer = 260;
char executablePath[kPathBuffer] = "";
char baseFolder[kPathBuffer] = "";
char pathResult[kPathBuffer] = "";

// Copies text into a 260-byte buffer, cut to 259 characters.
void CopyCut(char* buffer, const std::string& text) {
    const size_t length = text.size() < kPathBuffer - 1 ? text.size() : kPathBuffer - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
} // namespace

void FindResourceBase() {
    if (baseFolder[0] != '\0') {
        return;
    }
    char found[4096];
    const ssize_t length = readlink("/proc/self/exe", found, sizeof found - 1);
    if (length <= 0) {
        CopyCut(baseFolder, ".");
        return;
    }
    found[length] = '\0';
    CopyCut(executablePath, found);
    std::string folder(found);
    const size_t slash = folder.find_last_of('/');
    folder = slash == 0 ? "/" : folder.substr(0, slash);
    CopyCut(baseFolder, folder);
}

void SetResourceBase(const char* folder) { CopyCut(baseFolder, folder); }

const char* GetResourcePath(const char* relativePath) {
    if (relativePath[0] == '\\' || relativePath[0] == '/') {
        ++relativePath;
    }
    CopyCut(pathResult, std::string(baseFolder) + "/" + relativePath);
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
    // child for the caller to wait on, so the launcher is never blocked.
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(absolutePath),
                                  nullptr};
            execvp("xdg-open", argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return 0;
}
