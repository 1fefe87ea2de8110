// Helpers for replay tests: run the real program headless with a script, and read back what it
// wrote (PNG captures, the --audio-out WAV file).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace replay {

// What one run of the program left behind.
struct RunResult {
    int status = -1;         // exit status, or -1 when it did not exit normally
    std::string errorOutput; // everything it wrote on the standard error stream
};

// A fresh, empty folder for one test's files (under the build tree, kept for inspection).
std::string MakeWorkDir(const std::string& name);

// Writes text to a file; false on failure.
bool WriteFile(const std::string& path, const std::string& text);

// Fills the file system that holds the folder: a file "filler" in it grows until no byte more
// fits (for a small file system mounted by the test).
void FillFileSystem(const std::string& folder);

// Runs build/pikoro with the arguments (and extra environment variables), waits for it, at most
// timeoutSeconds, then kills it.
RunResult RunPikoro(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment = {},
                    int timeoutSeconds = 120);

// A run of the program started in the background.
struct Started {
    int pid = -1;
    std::string errorPath; // where its standard error stream goes
};

// Starts build/pikoro with the arguments (and extra environment variables) without waiting.
Started StartPikoro(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment = {});

// Starts the program at `program` (a copy of pikoro elsewhere) without waiting.
Started StartProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& environment = {});

// Runs the program at `program` and waits for it.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// Waits until the file exists; false when the started run ended first.
bool WaitForFileOf(const Started& started, const std::string& path);

// Waits for a started run, at most timeoutSeconds, then kills it.
RunResult WaitForPikoro(const Started& started, int timeoutSeconds = 120);

// Runs a command line through the shell and returns what it printed.
std::string Output(const std::string& commandLine);

// Builds a French locale (fr_FR.UTF-8, from the distribution's sources) in folder/locales and
// returns that folder, for LOCPATH; empty when localedef failed.
std::string MakeFrenchLocale(const std::string& folder);

// Runs the program with --no-launcher --window --deterministic --script on the given script text
// (plus extra arguments), in workDir.
RunResult RunScript(const std::string& workDir, const std::string& scriptText,
                    const std::vector<std::string>& extraArgs = {});

// An RGBA picture read from a PNG file.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Pixel (x, y) as 0xRRGGBB.
    uint32_t Rgb(int x, int y) const;
};

// Reads a PNG file; an empty image when it cannot be read.
Image LoadPng(const std::string& path);

// Compares a capture with a committed expected picture (tests/<area>/expected/<name>.png),
// allowing each channel to differ by `tolerance` and up to `allowedPixels` pixels beyond that.
// With PIKORO_UPDATE_EXPECTED=1 in the environment it replaces the expected picture instead; a
// path outside the expected folders is only ever compared. Returns an empty text on a match,
// else what differs.
std::string CompareWithExpected(const std::string& capturePath, const std::string& expectedPath,
                                int tolerance = 2, int allowedPixels = 0);

// Compares two pictures as CompareWithExpected does, whatever PIKORO_UPDATE_EXPECTED says: for
// two captures of runs that must look the same.
std::string CompareCaptures(const std::string& capturePath, const std::string& otherPath,
                            int tolerance = 2, int allowedPixels = 0);

// The committed expected picture tests/<area>/expected/<name>.png.
std::string ExpectedPicture(const std::string& area, const std::string& name);

// 16-bit stereo samples of a WAV file written with --audio-out.
struct Wav {
    int sampleRate = 0, channels = 0;
    std::vector<int16_t> samples; // interleaved
    // Number of sample frames.
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
    // Largest absolute sample value in frames [first, first + count).
    int PeakIn(size_t firstFrame, size_t frameCount) const;
};

// Reads a WAV file of 16-bit PCM; an empty Wav when it cannot be read.
Wav LoadWav(const std::string& path);

// Sample frames mixed per main-loop turn in deterministic runs.
constexpr size_t kFramesPerTurn = 735;

// Starts an X server (Xvfb) on a free display for one test and stops it at destruction. The
// server picks the first display number nobody holds (-displayfd), so servers of tests running
// side by side, from one build folder or several, never share one.
class XServer {
  public:
    // Starts the server with one screen of that size and depth and waits (up to a minute) until
    // the display answers a client; a server that ended first is started again. Display() is
    // empty when none came up.
    explicit XServer(const char* screen = "1024x768x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // The DISPLAY value, such as ":99".
    const std::string& Display() const { return display; }

  private:
    // Starts one server; true once its display answers.
    bool Start(const char* screen);
    void Stop();
    int pid = -1;
    std::string display;
};

// The openbox window manager on a display for the life of the object.
class WindowManager {
  public:
    // Starts openbox with the extra environment variables and waits (up to a minute) until it
    // has taken the display (it names itself on the root window); one that ended first is
    // started again.
    explicit WindowManager(const std::string& display,
                           const std::map<std::string, std::string>& environment = {});
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // True once the manager has taken the display.
    bool Ready() const { return ready; }
    // What the last openbox started said on its standard error stream, for a failure's report.
    const std::string& Said() const { return said; }

  private:
    Started run;
    bool ready = false;
    std::string said;
};

// Polls the condition every 100 ms until it holds or timeoutSeconds have passed.
bool PollUntil(const std::function<bool()>& condition, int timeoutSeconds);

} // namespace replay
