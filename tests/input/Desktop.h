// A real X session for one test: a private Xvfb display with the openbox window manager, a
// private runtime folder for the single-copy lock, and the tools to drive and watch it.
#pragma once
#include "support/Replay.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace desktop {

// Xvfb (1024 x 768) with openbox on it, both stopped at destruction.
class Session {
  public:
    // Starts the display and the window manager; Ready() says whether both came up.
    explicit Session(const std::string& name);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool Ready() const { return windowManager.Ready(); }
    // The environment for the program: this display, SDL's X11 driver, this runtime folder, no
    // system configuration folder (none of the computer's defaults), one drawing thread.
    std::map<std::string, std::string> Environment() const;
    // Runs a command line on this display and returns what it printed.
    std::string Run(const std::string& commandLine) const;
    // The id of the first window whose name matches the pattern, waiting up to timeoutSeconds;
    // empty when none came.
    std::string WaitForWindow(const std::string& namePattern, int timeoutSeconds = 60) const;
    // The id of a window whose name holds namePart, waiting up to timeoutSeconds; empty when
    // none came. Unlike WaitForWindow it finds names given in UTF-8 only, as message boxes are.
    std::string WaitForWindowNaming(const std::string& namePart, int timeoutSeconds = 60) const;
    // True while a window whose name holds namePart exists.
    bool HasWindowNaming(const std::string& namePart) const;
    // The window that has the focus, as an id.
    std::string ActiveWindow() const;
    // Gives the window the focus and waits until it has it.
    bool Focus(const std::string& window) const;
    // A screenshot of the window; empty when it cannot be taken.
    replay::Image Screenshot(const std::string& window) const;
    // The folder for files of this test.
    const std::string& Folder() const { return folder; }

  private:
    replay::XServer x;
    std::string folder;
    replay::WindowManager windowManager;
};

// Another program's window (xmessage) at the X geometry ("+50+50", "1024x768+0+0"), started on
// the session and focused; it ends with the object.
class OtherWindow {
  public:
    explicit OtherWindow(const Session& session, const std::string& geometry = "+50+50");
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    // Its window's id.
    const std::string& Id() const { return id; }

  private:
    replay::Started run;
    std::string id;
};

// Polls the condition every 100 ms until it holds or timeoutSeconds have passed.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutSeconds) {
    return replay::PollUntil(condition, timeoutSeconds);
}

// Processor time (user and system) the process has used so far, in seconds.
double ProcessorSeconds(int pid);

// True while the process exists and has not ended.
bool IsAlive(int pid);

// The processes, not yet ended, whose parent is pid.
std::vector<int> LiveChildren(int pid);

// The processes, not yet ended, of the process group.
std::vector<int> LiveMembersOfGroup(int group);

// Pixels of the static grass strip at the menu's bottom edge (110..200, 458..480) that differ
// from the menu as captured headless; -1 for a screenshot of the wrong size.
int MenuGrassChanged(const replay::Image& shot);

} // namespace desktop
