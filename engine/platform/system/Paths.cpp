// The base folder beside the executable (or the installed data folder), asset paths resolved
// against it, and documents opened with the desktop's default application.
#include "platform/system/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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
// The program the command name named at start-up, for when /proc cannot be read.
std::string commandProgram;
// Where the program is installed by the build it came from.
constexpr const char* kInstalledProgram = PIKORO_INSTALLED_PROGRAM;

// Copies text into a 260-byte buffer, cut to 259 characters.
void CopyCut(char* buffer, const std::string& text) {
    const size_t length = text.size() < kPathBuffer - 1 ? text.size() : kPathBuffer - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The absolute path, links resolved, of an executable file; empty for anything else.
std::string RunnableFile(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat info;
    if (path.empty() || realpath(path.c_str(), resolved) == nullptr || stat(resolved, &info) != 0 ||
        !S_ISREG(info.st_mode) || access(resolved, X_OK) != 0) {
        return std::string();
    }
    return resolved;
}

// What /proc/self/exe links to; empty when it cannot be read.
std::string SystemLink() {
    char found[4096];
    const ssize_t length = readlink("/proc/self/exe", found, sizeof found - 1);
    return length <= 0 ? std::string() : std::string(found, static_cast<size_t>(length));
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

std::string ProgramFromCommandName(const char* commandName, const char* searchPath) {
    if (commandName == nullptr || commandName[0] == '\0') {
        return std::string();
    }
    if (std::strchr(commandName, '/') != nullptr) {
        return RunnableFile(commandName);
    }
    if (searchPath == nullptr) {
        return std::string();
    }
    // Searched as the shell does: each folder in turn, an empty entry meaning the current one.
    const std::string folders = searchPath;
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        end = end == std::string::npos ? folders.size() : end;
        const std::string folder = end == start ? "." : folders.substr(start, end - start);
        const std::string found = RunnableFile(folder + "/" + commandName);
        if (!found.empty()) {
            return found;
        }
        start = end + 1;
    }
    return std::string();
}

std::string ChooseExecutablePath(const std::string& systemLink, const std::string& fromCommand,
                                 const char* installedProgram) {
    if (!systemLink.empty()) {
        return systemLink;
    }
    if (!fromCommand.empty()) {
        return fromCommand;
    }
    return RunnableFile(installedProgram == nullptr ? "" : installedProgram);
}

void RememberCommandName(const char* commandName) {
    commandProgram = ProgramFromCommandName(commandName, std::getenv("PATH"));
}

std::string ExecutablePath() {
    return ChooseExecutablePath(SystemLink(), commandProgram, kInstalledProgram);
}

bool FindResourceBase() {
    if (baseFolder[0] != '\0') {
        return true;
    }
    const std::string found = ExecutablePath();
    if (found.empty()) {
        return false;
    }
    FindResourceBaseFrom(found.c_str());
    return true;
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
