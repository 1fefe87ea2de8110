// Replay-test helpers: spawning the program, reading its PNG and WAV output, a private X server.
#include "support/Replay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stb_image.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace replay {

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for the child at most timeoutSeconds; kills it after that.
int WaitFor(pid_t child, int timeoutSeconds) {
    // The steady clock keeps the limit right even when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child so that no zombie is left; this wait can block because
            // SIGKILL cannot be ignored.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal gives -1, the same as one that ran out of time.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds the value from the highest byte down: 44 AC 00 00 gives 0x0000AC44 = 44100. The cast to
// uint8_t keeps a byte such as AC from being sign-extended where char is signed. The caller makes
// sure that at + bytes lies within data.
uint32_t ReadLe(const std::string& data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uint8_t>(data[at + i]);
    }
    return value;
}
} // namespace

// Whatever an earlier call with the same name left there is deleted, so two tests that use one
// name would remove each other's files.
std::string MakeWorkDir(const std::string& name) {
    const fs::path dir = fs::path(PIKORO_BUILD_DIR) / "test-work" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Writes until the file system refuses a chunk, so the folder must lie on a small file system made
// for the test. The flush after each 512 bytes makes a full disk show at once instead of staying
// hidden in the stream's buffer. The filler file stays behind.
void FillFileSystem(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string chunk(512, 'x');
    while (filler.write(chunk.data(), static_cast<std::streamsize>(chunk.size())) &&
           filler.flush()) {
    }
}

Started StartPikoro(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment) {
    return StartProgram(std::string(PIKORO_BUILD_DIR) + "/pikoro", args, environment);
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    return WaitForPikoro(StartProgram(program, args));
}

// Returns without waiting. The result belongs in WaitForPikoro, which reaps the child and removes
// the file that collects its standard error.
Started StartProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& environment) {
    Started started;
    char errorPath[] = "/tmp/pikoro-stderr-XXXXXX";
    const int errorFile = mkstemp(errorPath);
    // Copied only after mkstemp, which puts the real name in place of the XXXXXX.
    started.errorPath = errorPath;
    const pid_t child = fork();
    if (child == 0) {
        dup2(errorFile, 2);
        // Each run gets a runtime folder of its own, so the one-copy-at-a-time lock of one test's
        // program never stops another test's, unless the test shares a folder on purpose.
        const std::string runtime =
            std::string(PIKORO_BUILD_DIR) + "/test-work/runtime/" + std::to_string(getpid());
        fs::create_directories(runtime);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // Set after the private runtime folder, so a caller's own XDG_RUNTIME_DIR replaces it and
        // two runs can share one.
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves the test program's exit handlers and
        // buffered output, copied by fork, alone; 127 then shows up as the run's status.
        _exit(127);
    }
    close(errorFile);
    started.pid = child;
    return started;
}

// The file only has to exist: it may still be growing when this returns true.
bool WaitForFileOf(const Started& started, const std::string& path) {
    while (access(path.c_str(), F_OK) != 0) {
        if (started.pid <= 0 || kill(started.pid, 0) != 0) {
            return false;
        }
        usleep(1000);
    }
    return true;
}

RunResult WaitForPikoro(const Started& started, int timeoutSeconds) {
    RunResult result;
    result.status = started.pid > 0 ? WaitFor(started.pid, timeoutSeconds) : -1;
    // Read after the wait, when the child has finished writing, and then deleted, so the error
    // output can be fetched only once per start.
    result.errorOutput = ReadAll(started.errorPath);
    unlink(started.errorPath.c_str());
    return result;
}

RunResult RunPikoro(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment, int timeoutSeconds) {
    return WaitForPikoro(StartPikoro(args, environment), timeoutSeconds);
}

// Returns standard output alone. The exit status of the command is dropped, so callers that need
// it have the shell echo it. Lines longer than the buffer arrive in pieces and are joined again.
std::string Output(const std::string& commandLine) {
    std::string text;
    if (FILE* pipe = popen(commandLine.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) {
            text += buffer;
        }
        pclose(pipe);
    }
    return text;
}

// Both commands are silenced, so the text holds nothing but the echoed status: "0\n" means that
// mkdir and localedef both succeeded. Otherwise the result is an empty string.
std::string MakeFrenchLocale(const std::string& folder) {
    const std::string locales = folder + "/locales";
    return Output("mkdir -p '" + locales + "' && localedef -i fr_FR -f UTF-8 '" + locales +
                  "/fr_FR.UTF-8' >/dev/null 2>&1; echo $?") == "0\n"
               ? locales
               : "";
}

// The script is written to the same name each time, so a second run in one workDir replaces the
// first one's script. extraArgs come after the fixed options.
RunResult RunScript(const std::string& workDir, const std::string& scriptText,
                    const std::vector<std::string>& extraArgs) {
    const std::string scriptPath = workDir + "/script.txt";
    WriteFile(scriptPath, scriptText);
    std::vector<std::string> args{"--no-launcher", "--window", "--deterministic", "--script",
                                  scriptPath};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return RunPikoro(args);
}

uint32_t Image::Rgb(int x, int y) const {
    // Four bytes a pixel, row by row: in a picture 10 wide, (2, 1) starts at (1 * 10 + 2) * 4 =
    // 48. The result reads 0xRRGGBB, without alpha.
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 |
           rgba[i + 2];
}

Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which Rgb and CompareCaptures rely on for their
    // offsets.
    stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (pixels == nullptr) {
        // Width 0 is the sign of an unreadable picture that CompareCaptures looks for.
        image.width = image.height = 0;
        return image;
    }
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

std::string ExpectedPicture(const std::string& area, const std::string& name) {
    return std::string(PIKORO_TESTS_DIR) + "/" + area + "/expected/" + name + ".png";
}

namespace {
// True for a committed expected picture under tests/<area>/expected/.
bool IsExpectedFile(const std::string& path) {
    // The closing slash keeps a folder whose name merely begins like the tests folder from
    // matching. The test is on the text of the path, so it has to be spelled as ExpectedPicture
    // builds it.
    const std::string tests = std::string(PIKORO_TESTS_DIR) + "/";
    return path.compare(0, tests.size(), tests) == 0 &&
           path.find("/expected/", tests.size()) != std::string::npos;
}
} // namespace

std::string CompareWithExpected(const std::string& capturePath, const std::string& expectedPath,
                                int tolerance, int allowedPixels) {
    const char* update = std::getenv("PIKORO_UPDATE_EXPECTED");
    // Without the last condition, a second capture passed as expectedPath would be overwritten and
    // the comparison would pass by itself.
    if (update && std::string(update) == "1" && IsExpectedFile(expectedPath)) {
        fs::create_directories(fs::path(expectedPath).parent_path());
        fs::copy_file(capturePath, expectedPath, fs::copy_options::overwrite_existing);
        return "";
    }
    return CompareCaptures(capturePath, expectedPath, tolerance, allowedPixels);
}

std::string CompareCaptures(const std::string& capturePath, const std::string& expectedPath,
                            int tolerance, int allowedPixels) {
    const Image actual = LoadPng(capturePath);
    const Image expected = LoadPng(expectedPath);
    if (actual.width == 0) {
        return "no capture at " + capturePath;
    }
    if (expected.width == 0) {
        return "no picture at " + expectedPath +
               (IsExpectedFile(expectedPath) ? " (run with PIKORO_UPDATE_EXPECTED=1 to make it)"
                                             : "");
    }
    if (actual.width != expected.width || actual.height != expected.height) {
        return "sizes differ";
    }
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * actual.width + x) * 4;
            // Alpha is left out. The break below counts a pixel once however many of its channels
            // are off; with tolerance 2, a difference of 2 passes and 3 does not.
            for (int c = 0; c < 3; ++c) {
                if (std::abs(actual.rgba[i + c] - expected.rgba[i + c]) > tolerance) {
                    if (differing++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                    break;
                }
            }
        }
    }
    if (differing > allowedPixels) {
        return std::to_string(differing) + " pixels differ, the first at (" +
               std::to_string(firstX) + ", " + std::to_string(firstY) + ")";
    }
    return "";
}

int Wav::PeakIn(size_t firstFrame, size_t frameCount) const {
    int peak = 0;
    // A range that runs past the end is cut to the recording, and one that starts past it gives a
    // peak of 0.
    const size_t end = std::min(Frames(), firstFrame + frameCount);
    for (size_t f = firstFrame; f < end; ++f) {
        for (int c = 0; c < channels; ++c) {
            // Widened to int first, so that -32768 has an absolute value: 32768.
            peak = std::max(peak, std::abs(static_cast<int>(samples[f * channels + c])));
        }
    }
    return peak;
}

// Walks the chunks in whatever order they come and skips unknown ones. A file without the RIFF and
// WAVE marks gives a Wav left as constructed.
Wav LoadWav(const std::string& path) {
    Wav wav;
    const std::string data = ReadAll(path);
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
        return wav;
    }
    size_t at = 12;
    while (at + 8 <= data.size()) {
        const std::string id = data.substr(at, 4);
        const size_t length = ReadLe(data, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= data.size()) {
            wav.channels = static_cast<int>(ReadLe(data, body + 2, 2));
            wav.sampleRate = static_cast<int>(ReadLe(data, body + 4, 4));
        } else if (id == "data") {
            // A length larger than what the file holds is cut to the bytes present, and an odd
            // last byte is dropped.
            const size_t usable = std::min(length, data.size() - body) / 2;
            wav.samples.resize(usable);
            std::memcpy(wav.samples.data(), data.data() + body, usable * 2);
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 20 +
        // 5 + 1 = 26.
        at = body + length + (length & 1);
    }
    return wav;
}

// Stop after each failed start clears the display, so an empty display afterwards means that all
// three attempts failed.
XServer::XServer(const char* screen) {
    // A server that ends before its display answers (another took its number first) is started
    // once more, then again.
    for (int attempt = 0; attempt < 3 && !Start(screen); ++attempt) {
        Stop();
    }
}

bool XServer::Start(const char* screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must give up its writing end, or the read below would never see the end of the
    // pipe when the server dies without a number.
    close(pipeEnds[1]);
    pid = child;
    // Xvfb writes its display number on the pipe once it has taken that number.
    std::string number;
    char c;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeEnds[0]);
    // No digits: the server ended before it had a display.
    if (number.empty()) {
        return false;
    }
    display = ":" + number;
    // Having a number is not enough; the server must still run and answer a client before tests
    // connect to it.
    return PollUntil(
        [&] {
            return waitpid(pid, nullptr, WNOHANG) == 0 &&
                   Output("xdpyinfo -display " + display + " >/dev/null 2>&1 && echo yes") ==
                       "yes\n";
        },
        60);
}

void XServer::Stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
    display.clear();
}

XServer::~XServer() { Stop(); }

WindowManager::WindowManager(const std::string& display,
                             const std::map<std::string, std::string>& environment) {
    std::map<std::string, std::string> own = environment;
    // Set last, so it wins over a DISPLAY in the caller's environment.
    own["DISPLAY"] = display;
    // A window manager that follows the EWMH standard sets this property on the root window, so
    // its presence shows that one has taken the display.
    const auto taken = [&] {
        return Output("DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                   .find("window id") != std::string::npos;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With no display there is nothing to start on. The deadline only limits when another start
    // may begin; the poll inside has its own 60 seconds.
    while (!display.empty() && !ready && std::chrono::steady_clock::now() < deadline) {
        run = StartProgram("/usr/bin/openbox", {"--sm-disable"}, own);
        bool ended = false;
        ready = PollUntil(
            [&] {
                ended = waitpid(run.pid, nullptr, WNOHANG) == run.pid;
                return ended || taken();
            },
            60);
        // The poll also succeeds when the process ends, so that case is taken out here.
        ready = ready && !ended;
        if (!ready) {
            // Ended, or too late: what it said goes with the failure.
            kill(run.pid, SIGTERM);
            said = WaitForPikoro(run, 10).errorOutput;
            run = Started();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
}

WindowManager::~WindowManager() {
    if (run.pid > 0) {
        kill(run.pid, SIGTERM);
        // Reaps the process and deletes its error file; if it ignores the request to end, it is
        // killed after 30 seconds.
        WaitForPikoro(run, 30);
    }
}

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. The
// time it takes itself is not cut short.
bool PollUntil(const std::function<bool()>& condition, int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace replay
