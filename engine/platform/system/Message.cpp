// The modal message box: SDL's, with both texts in its body, drawn by the program run afresh as
// the process of that one box, and always one line on the standard error stream too.
#include "platform/system/Message.h"

#include <SDL.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool messagesToStandardError = false;
void (*messageHook)(const char*, const char*) = nullptr;

// Both texts are cut to 255 characters, as the box has always done.
std::string Shortened(const char* text) { return std::string(text ? text : "").substr(0, 255); }

// The process group of the box being shown, for the signal handler; 0 when none is open.
volatile sig_atomic_t boxGroup = 0;

// SIGTERM or SIGINT while the box is open: the box goes, and the signal ends the program as if
// nothing had caught it.
void EndWithTheBox(int signalNumber) {
    if (boxGroup > 0) {
        kill(-static_cast<pid_t>(boxGroup), SIGKILL);
    }
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// The option that runs the program as the process of one box: only ShowMessage gives it.
constexpr const char* kBoxProcessOption = "--message-box-process";

// The box process, on SIGTERM (its parent's death), SIGINT or SIGHUP: its process group, which
// holds the process SDL forks to draw the box, ends at once.
void EndTheBoxGroup(int) { kill(0, SIGKILL); }

// Shows the box from a child process in a process group of its own, and waits for it. The child
// runs the program afresh in its box mode, so that the box opens a display connection of its own
// and the game's connection and single-copy lock stay with the game. The box's own event loop
// never looks at the quit request that SDL's handlers make of SIGTERM and SIGINT; here they end
// the program, and the box with it.
bool ShowBoxEndingOnSignals(const std::string& caption, const std::string& body) {
    std::fflush(nullptr);
    // Everything the child needs is made before the fork: after it, only calls that are safe in
    // a copy of a process with threads.
    const std::string parent = std::to_string(getpid());
    const char* const arguments[] = {"pikoro",        kBoxProcessOption, parent.c_str(),
                                     caption.c_str(), body.c_str(),      nullptr};
    struct sigaction ending {};
    ending.sa_handler = EndWithTheBox;
    sigemptyset(&ending.sa_mask);
    struct sigaction previousTerm {};
    struct sigaction previousInterrupt {};
    sigaction(SIGTERM, &ending, &previousTerm);
    sigaction(SIGINT, &ending, &previousInterrupt);
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        // The game's display connection, sound device and lock are not the box's (the lock is
        // close-on-exec as well).
        close_range(3, ~0U, 0);
        execv("/proc/self/exe", const_cast<char* const*>(arguments));
        _exit(127);
    }
    int status = 0;
    if (child > 0) {
        setpgid(child, child);
        boxGroup = child;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        boxGroup = 0;
    }
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The parent's process id as the box process was given it; 0 when the text is not one.
pid_t ParentNamed(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && pid > 1 ? static_cast<pid_t>(pid) : 0;
}
} // namespace

int RunMessageBoxProcess(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kBoxProcessOption) != 0) {
        return -1;
    }
    const pid_t parent = argc == 5 ? ParentNamed(argv[2]) : 0;
    // However the program ends, even by SIGKILL, the box goes with it. A program gone before this
    // point has left this process to another parent, and no box is shown.
    if (parent != 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    // The program made this process the leader of a group of its own; started by anyone else it
    // makes one, so that ending its group ends nothing but the box.
    if (parent == 0 || getppid() != parent || (getpgrp() != getpid() && setpgid(0, 0) != 0)) {
        std::fprintf(stderr, "pikoro: %s is for the program's own use\n", kBoxProcessOption);
        return 2;
    }
    struct sigaction ending {};
    ending.sa_handler = EndTheBoxGroup;
    sigemptyset(&ending.sa_mask);
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signalNumber, &ending, nullptr);
        sigaddset(&endings, signalNumber);
    }
    sigprocmask(SIG_UNBLOCK, &endings, nullptr);
    const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, argv[3], argv[4], nullptr);
    return shown == 0 ? 0 : 1;
}

void SetMessagesToStandardError(bool toStandardError) { messagesToStandardError = toStandardError; }

void SetMessageHookForTesting(void (*hook)(const char*, const char*)) { messageHook = hook; }

std::string MessageBody(const char* message, const char* title) {
    return Shortened(title) + "\n\n" + Shortened(message);
}

std::string MessageLine(const char* message, const char* title) {
    std::string line = "pikoro: " + Shortened(title) + ": " + Shortened(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

void ShowMessage(const char* message, const char* title) {
    if (messageHook) {
        messageHook(Shortened(message).c_str(), Shortened(title).c_str());
        return;
    }
    std::fprintf(stderr, "%s\n", MessageLine(message, title).c_str());
    std::fflush(stderr);
    if (!messagesToStandardError) {
        // The window manager cuts a long title: the body holds both texts.
        ShowBoxEndingOnSignals(Shortened(title), MessageBody(message, title));
    }
}
