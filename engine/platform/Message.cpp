// The modal message box: SDL's, with both texts in its body, and always one line on the standard
// error stream too.
#include "platform/Message.h"

#include <SDL.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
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

// Shows the box from a child process in a process group of its own, and waits for it. The box's
// own event loop never looks at the quit request that SDL's handlers make of SIGTERM and SIGINT;
// here they end the program, and the box with it.
bool ShowBoxEndingOnSignals(const std::string& caption, const std::string& body) {
    std::fflush(nullptr);
    struct sigaction ending {};
    ending.sa_handler = EndWithTheBox;
    sigemptyset(&ending.sa_mask);
    struct sigaction previousTerm {};
    struct sigaction previousInterrupt {};
    sigaction(SIGTERM, &ending, &previousTerm);
    sigaction(SIGINT, &ending, &previousInterrupt);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int shown =
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), body.c_str(), nullptr);
        _exit(shown == 0 ? 0 : 1);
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
} // namespace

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
