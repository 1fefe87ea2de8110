// The X session of the desktop tests: Xvfb, openbox, xdotool, xwd and another program's window.
#include "Desktop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace desktop {

namespace {
uint32_t ReadBigEndian(const std::string& data, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(data[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(data[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(data[at + 2])) << 8 |
           static_cast<uint8_t>(data[at + 3]);
}

// A 32-bit ZPixmap XWD image (what xwd writes for a 24-bit TrueColor window) as RGBA.
replay::Image DecodeXwd(const std::string& data) {
    replay::Image image;
    if (data.size() < 100) {
        return image;
    }
    const uint32_t headerSize = ReadBigEndian(data, 0);
    const uint32_t width = ReadBigEndian(data, 16), height = ReadBigEndian(data, 20);
    const uint32_t byteOrder = ReadBigEndian(data, 28);
    const uint32_t bitsPerPixel = ReadBigEndian(data, 44);
    const uint32_t bytesPerLine = ReadBigEndian(data, 48);
    const uint32_t colours = ReadBigEndian(data, 76);
    const size_t pixels = headerSize + static_cast<size_t>(colours) * 12;
    if (bitsPerPixel != 32 || width == 0 || width > 8192 || height > 8192 ||
        pixels + static_cast<size_t>(bytesPerLine) * height > data.size()) {
        return image;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const char* p = data.data() + pixels + static_cast<size_t>(y) * bytesPerLine + x * 4;
            uint8_t* out = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Least significant byte first: blue, green, red.
            const int b = byteOrder == 0 ? 0 : 3, g = byteOrder == 0 ? 1 : 2,
                      r = byteOrder == 0 ? 2 : 1;
            out[0] = static_cast<uint8_t>(p[r]);
            out[1] = static_cast<uint8_t>(p[g]);
            out[2] = static_cast<uint8_t>(p[b]);
            out[3] = 255;
        }
    }
    return image;
}
} // namespace

Session::Session(const std::string& name) : folder(replay::MakeWorkDir(name)) {
    if (x.Display().empty()) {
        return;
    }
    windowManager = replay::StartProgram("/usr/bin/openbox", {"--sm-disable"},
                                         {{"DISPLAY", x.Display()}, {"HOME", folder}});
    ready = WaitUntil(
        [this] {
            return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                   std::string::npos;
        },
        30);
}

Session::~Session() {
    if (windowManager.pid > 0) {
        kill(windowManager.pid, SIGTERM);
        replay::WaitForPikoro(windowManager, 30);
    }
}

std::map<std::string, std::string> Session::Environment() const {
    return {{"DISPLAY", x.Display()},
            {"SDL_VIDEODRIVER", "x11"},
            {"XDG_RUNTIME_DIR", folder},
            {"LP_NUM_THREADS", "1"}};
}

std::string Session::Run(const std::string& commandLine) const {
    return replay::Output("DISPLAY=" + x.Display() + " " + commandLine + " 2>/dev/null");
}

std::string Session::WaitForWindow(const std::string& namePattern, int timeoutSeconds) const {
    std::string id;
    WaitUntil(
        [&] {
            std::istringstream found(Run("xdotool search --name '" + namePattern + "'"));
            return static_cast<bool>(found >> id);
        },
        timeoutSeconds);
    return id;
}

std::string Session::ActiveWindow() const {
    std::string id;
    std::istringstream(Run("xdotool getactivewindow")) >> id;
    return id;
}

replay::Image Session::Screenshot(const std::string& window) const {
    const std::string path = folder + "/screenshot.xwd";
    Run("xwd -silent -id " + window + " -out '" + path + "'");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return DecodeXwd(data.str());
}

bool Focus(const Session& session, const std::string& window) {
    session.Run("xdotool windowactivate " + window);
    return WaitUntil([&] { return session.ActiveWindow() == window; }, 30);
}

OtherWindow::OtherWindow(const Session& session, const std::string& geometry) {
    run = replay::StartProgram("/usr/bin/xmessage", {"-geometry", geometry, "another program"},
                               session.Environment());
    id = session.WaitForWindow("^xmessage$");
    EXPECT_TRUE(!id.empty() && Focus(session, id)) << "the other window did not get the focus";
}

OtherWindow::~OtherWindow() {
    kill(run.pid, SIGTERM);
    replay::WaitForPikoro(run, 30);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

double ProcessorSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends with the last ')': state is field 3, utime 14.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) {
            user = std::stoull(field);
        } else if (number == 15) {
            system = std::stoull(field);
        }
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool IsAlive(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] != 'Z';
}

} // namespace desktop
