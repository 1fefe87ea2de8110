// The launcher test driver: program copies, xdotool, a window manager.
#include "LauncherDriver.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace launcher {

namespace {
// Sets up a private copy of the program and drives it from outside, with xdotool run as shell
// commands. MakeProgramCopy fills the folder, and Environment points a run at it. The window waits
// poll VisibleWindows until a name fits, and the window they return is what SendKeys needs.
// EndsWithin finally collects the exit status and error text. Nothing is remembered between calls
// except the files in the folder.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The error stream is dropped, so a failed call is seen only as missing output, which callers read
// as no window, no name or no geometry.
std::string Xdotool(const std::string& display, const std::string& arguments) {
    return replay::Output("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null");
}

// Reads "Position: X,Y" and "Geometry: WxH" from xdotool's getwindowgeometry.
void ReadGeometry(const std::string& text, Window* window) {
    // Either part may be missing, and then its fields stay 0. "Geometry: 640x480" gives width 640
    // and height 480.
    const size_t position = text.find("Position: ");
    const size_t geometry = text.find("Geometry: ");
    if (position != std::string::npos) {
        std::sscanf(text.c_str() + position, "Position: %d,%d", &window->x, &window->y);
    }
    if (geometry != std::string::npos) {
        std::sscanf(text.c_str() + geometry, "Geometry: %dx%d", &window->width, &window->height);
    }
}

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}
} // namespace

std::map<std::string, std::string> ProgramCopy::Environment(const std::string& display) const {
    return {{"DISPLAY", display},
            {"SDL_VIDEODRIVER", "x11"},
            {"XDG_CONFIG_HOME", dir + "/config"},
            {"XDG_CONFIG_DIRS", dir + "/system"},
            {"PATH", dir + "/bin:" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "")},
            {"LC_ALL", "C"},
            {"LANGUAGE", ""},
            {"GTK_A11Y", "none"},
            {"NO_AT_BRIDGE", "1"}};
}

ProgramCopy MakeProgramCopy(const std::string& name, bool withDescription,
                            bool withInterfaceModule) {
    ProgramCopy copy;
    copy.dir = replay::MakeWorkDir(name);
    copy.program = copy.dir + "/pikoro";
    copy.dataDir = copy.dir + "/data";
    copy.preferencesFile = copy.dataDir + "/preferencesdlg.raw";
    copy.openedPagesFile = copy.dir + "/opened.txt";
    const fs::path built = fs::path(PIKORO_BUILD_DIR);
    // copy_file throws when the target exists, so the work folder must not already hold a program.
    fs::copy_file(built / "pikoro", copy.program);
    if (withInterfaceModule) {
        fs::copy_file(built / "pikoro-interface.so", fs::path(copy.dir) / "pikoro-interface.so");
    }
    fs::create_directories(copy.dataDir);
    for (const char* part : {"gfx", "audio", "help", "locale", "launcher.css", "launcher.ui"}) {
        if (std::string(part) == "launcher.ui" && !withDescription) {
            continue;
        }
        // The data folder itself is real and only its parts are links: a new file beside them
        // stays in the copy, while a write through a link would reach the build. The build path
        // must be absolute, since a relative link is resolved from the link's own folder.
        fs::create_symlink(built / "data" / part, fs::path(copy.dataDir) / part);
    }
    // xdg-open notes the page it was given instead of starting a browser.
    fs::create_directories(copy.dir + "/bin");
    const std::string opener = copy.dir + "/bin/xdg-open";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it can be run. It appends, so two opened pages give two lines.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << Quoted(copy.openedPagesFile)
                          << "\n";
    // Without the execute permission the PATH search would pass over the script and go on to a
    // real xdg-open.
    fs::permissions(opener, fs::perms::owner_all);
    return copy;
}

std::vector<Window> VisibleWindows(const std::string& display, int pid) {
    std::vector<Window> windows;
    // The name is a regular expression: "." needs at least one character, so windows without a
    // name are not listed when pid is 0.
    const std::string which = pid > 0 ? "--pid " + std::to_string(pid) : "--name .";
    std::istringstream ids(Xdotool(display, "search --onlyvisible " + which));
    for (std::string id; ids >> id;) {
        Window window;
        window.id = id;
        window.name = Xdotool(display, "getwindowname " + id);
        // The line end must go, or the exact comparison in WaitForGameWindow would fail.
        if (!window.name.empty() && window.name.back() == '\n') {
            window.name.pop_back();
        }
        // A window may vanish between these calls. It is still listed, with an empty name or zero
        // size.
        ReadGeometry(Xdotool(display, "getwindowgeometry " + id), &window);
        windows.push_back(window);
    }
    return windows;
}

namespace {
// Waits for a visible window of the process whose name passes the test.
template <typename NameTest>
Window WaitForWindowNamed(const std::string& display, int pid, NameTest nameTest,
                          double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(timeoutSeconds * 1000));
    // The time is checked only between searches, so a search already running is finished even past
    // the deadline.
    while (std::chrono::steady_clock::now() < deadline) {
        for (const Window& window : VisibleWindows(display, pid)) {
            // The width test passes over tiny windows and those whose geometry could not be read,
            // which have width 0.
            if (window.width > 10 && nameTest(window.name)) {
                return window;
            }
        }
        Pause(0.1);
    }
    return Window();
}
} // namespace

Window WaitForWindow(const std::string& display, int pid, const std::string& nameHas,
                     double timeoutSeconds) {
    return WaitForWindowNamed(
        display, pid,
        [&](const std::string& name) { return name.find(nameHas) != std::string::npos; },
        timeoutSeconds);
}

Window WaitForGameWindow(const std::string& display, int pid, double timeoutSeconds) {
    // The whole name is compared, because the launcher's title also begins with "Pikoro".
    return WaitForWindowNamed(
        display, pid, [](const std::string& name) { return name == "Pikoro"; }, timeoutSeconds);
}

void SendKeys(const std::string& display, const Window& window, const std::string& keys) {
    // windowfocus sets the X input focus directly, so it needs no window manager. The pauses give
    // the program time to react before and after the keys.
    Xdotool(display, "windowfocus --sync " + window.id);
    Pause(0.2);
    Xdotool(display, "key --delay 80 " + keys);
    Pause(0.3);
}

void ClickAt(const std::string& display, int x, int y) {
    // The click lands wherever the pointer is, so the move has to be complete first.
    Xdotool(display, "mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
    Pause(0.2);
    Xdotool(display, "click 1");
    Pause(0.3);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // With an error code given, a path that cannot be examined counts as no regular file instead
    // of throwing.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return {}; // a FIFO is never opened: the test would wait on it
    }
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool EndsWithin(const replay::Started& run, double timeoutSeconds, replay::RunResult* result,
                bool killWhenLate) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(timeoutSeconds * 1000));
    int status = 0;
    // waitpid gives 0 while the process runs. Once it reports the end, the process is reaped and
    // its pid must not be waited for or signalled again.
    while (waitpid(run.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // When the process is left alive, *result is untouched and the error file stays, so
            // the caller can wait again later.
            if (killWhenLate) {
                *result = replay::WaitForPikoro(run, 0); // kills it
            }
            return false;
        }
        Pause(0.05);
    }
    std::ifstream error(run.errorPath);
    std::ostringstream text;
    text << error.rdbuf();
    // The text has been read by now. The file is gone afterwards, so the result is the only place
    // that keeps it.
    unlink(run.errorPath.c_str());
    // A normal exit gives its own code, such as 1. Death by a signal, such as SIGKILL, gives -1,
    // so it cannot pass for an exit status.
    result->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result->errorOutput = text.str();
    return true;
}

} // namespace launcher
