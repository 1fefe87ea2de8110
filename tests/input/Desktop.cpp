// The X session of the desktop tests: Xvfb, openbox, xdotool, xwd and another program's window.
#include "Desktop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace desktop {

namespace {
// Each byte goes through uint8_t first because char may be signed: a byte of 0xFF would otherwise
// widen to 0xFFFFFFFF and overwrite the higher bytes. The bytes 00 00 02 80 give 640. There is no
// bounds check here, so the caller must make sure at + 3 lies inside data.
uint32_t ReadBigEndian(const std::string& data, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(data[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(data[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(data[at + 2])) << 8 |
           static_cast<uint8_t>(data[at + 3]);
}

// A 32-bit ZPixmap XWD image (what xwd writes for a 24-bit TrueColor window) as RGBA.
replay::Image DecodeXwd(const std::string& data) {
    replay::Image image;
    // The reads below end at byte 79, so this check covers them all. A screenshot file that could
    // not be read arrives here as an empty string and comes back as an empty image.
    if (data.size() < 100) {
        return image;
    }
    const uint32_t headerSize = ReadBigEndian(data, 0);
    const uint32_t width = ReadBigEndian(data, 16), height = ReadBigEndian(data, 20);
    const uint32_t byteOrder = ReadBigEndian(data, 28);
    const uint32_t bitsPerPixel = ReadBigEndian(data, 44);
    const uint32_t bytesPerLine = ReadBigEndian(data, 48);
    const uint32_t colours = ReadBigEndian(data, 76);
    // The pixels follow the header and a colour map of 12 bytes an entry: a header of 107 bytes
    // with 256 colours puts them at 107 + 3072 = 3179. The count is widened before the
    // multiplication so that it cannot wrap at 32 bits.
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
            // Source rows are bytesPerLine apart, which may be more than width * 4 when rows are
            // padded, while the output rows are packed without gaps.
            const char* p = data.data() + pixels + static_cast<size_t>(y) * bytesPerLine + x * 4;
            uint8_t* out = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Least significant byte first: blue, green, red.
            const int b = byteOrder == 0 ? 0 : 3, g = byteOrder == 0 ? 1 : 2,
                      r = byteOrder == 0 ? 2 : 1;
            out[0] = static_cast<uint8_t>(p[r]);
            out[1] = static_cast<uint8_t>(p[g]);
            out[2] = static_cast<uint8_t>(p[b]);
            // The fourth source byte of a pixel is not read, so the alpha is set to opaque.
            out[3] = 255;
        }
    }
    return image;
}

// The fields of /proc/PID/stat after the command name, the state first; empty when the process
// is gone.
std::vector<std::string> StatFields(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name ends with the last ')'.
    const size_t end = text.rfind(')');
    std::vector<std::string> fields;
    // A process that has gone leaves no text to read, hence no ')' and no fields.
    if (end == std::string::npos) {
        return fields;
    }
    // Splitting the whole line at spaces would shift the fields, since a command name may itself
    // hold spaces and parentheses: "12 (a) b) S 1 12" gives "S", "1", "12".
    std::istringstream words(text.substr(end + 1));
    for (std::string field; words >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// Indexes in StatFields: fields 3, 4, 5, 14 and 15 of the file.
constexpr size_t kStateField = 0, kParentField = 1, kGroupField = 2, kUserTimeField = 11,
                 kSystemTimeField = 12;

// The processes, not yet ended, whose stat field holds value.
std::vector<int> LiveProcessesWith(size_t field, int value) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // /proc also holds entries such as "self" and "meminfo", on which std::stoi would throw.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int pid = std::stoi(name);
        const std::vector<std::string> fields = StatFields(pid);
        // A process may end between the listing and the reading, so the size is tested before any
        // field is used. State "Z" is a process that has ended but that its parent has not yet
        // waited for.
        if (fields.size() > field && fields[kStateField] != "Z" &&
            fields[field] == std::to_string(value)) {
            found.push_back(pid);
        }
    }
    return found;
}
} // namespace

// Members are built in the order the class declares them, and windowManager needs both the display
// of x and folder, so it must stay declared last. Destruction runs the other way: the window
// manager goes before its display.
Session::Session(const std::string& name)
    : folder(replay::MakeWorkDir(name)), windowManager(x.Display(), {{"HOME", folder}}) {}

Session::~Session() = default;

std::map<std::string, std::string> Session::Environment() const {
    return {{"DISPLAY", x.Display()},
            {"SDL_VIDEODRIVER", "x11"},
            {"XDG_RUNTIME_DIR", folder},
            {"XDG_CONFIG_DIRS", folder + "/no-system-folder"},
            {"LP_NUM_THREADS", "1"}};
}

std::string Session::Run(const std::string& commandLine) const {
    // The DISPLAY prefix applies to one simple command, so a pipeline or list passed here would
    // have it for its first command only.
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

std::string Session::WaitForWindowNaming(const std::string& namePart, int timeoutSeconds) const {
    std::string id;
    WaitUntil(
        [&] {
            // Each line of the tree: "     0x600007 \"name\": (...)  geometry", the id in hex.
            const std::string tree = Run("xwininfo -root -tree");
            const size_t at = tree.find(namePart);
            if (at == std::string::npos) {
                return false;
            }
            // Steps back from the match to the start of its line, where the id stands; a match on
            // the first line starts at 0. Reading in hex accepts the "0x", so 0x600007 becomes
            // 6291463.
            const size_t line = tree.rfind('\n', at);
            unsigned long number = 0;
            std::istringstream(tree.substr(line == std::string::npos ? 0 : line + 1)) >> std::hex >>
                number;
            // In decimal, as xdotool writes ids.
            id = std::to_string(number);
            return number != 0;
        },
        timeoutSeconds);
    return id;
}

bool Session::HasWindowNaming(const std::string& namePart) const {
    return !WaitForWindowNaming(namePart, 0).empty();
}

std::string Session::ActiveWindow() const {
    std::string id;
    std::istringstream(Run("xdotool getactivewindow")) >> id;
    return id;
}

bool Session::Focus(const std::string& window) const {
    Run("xdotool windowactivate " + window);
    // The command only asks the window manager, so success is read back from the active window.
    // The ids are compared as text, so window must be in decimal, as the WaitForWindow methods
    // return it.
    return WaitUntil([&] { return ActiveWindow() == window; }, 30);
}

replay::Image Session::Screenshot(const std::string& window) const {
    const std::string path = folder + "/screenshot.xwd";
    Run("xwd -silent -id " + window + " -out '" + path + "'");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return DecodeXwd(data.str());
}

OtherWindow::OtherWindow(const Session& session, const std::string& geometry) {
    run = replay::StartProgram("/usr/bin/xmessage", {"-geometry", geometry, "another program"},
                               session.Environment());
    id = session.WaitForWindow("^xmessage$");
    // The empty id is ruled out first because Focus would compare it equal to the empty answer of
    // ActiveWindow when no window is active. A failure is recorded without leaving the
    // constructor, so the destructor still ends the program.
    EXPECT_TRUE(!id.empty() && session.Focus(id)) << "the other window did not get the focus";
}

OtherWindow::~OtherWindow() {
    // The signal has to come before the wait, since nobody closes the window by hand.
    kill(run.pid, SIGTERM);
    replay::WaitForPikoro(run, 30);
}

double ProcessorSeconds(int pid) {
    const std::vector<std::string> fields = StatFields(pid);
    // A process that has gone gives 0, the same as one that has used no time yet.
    if (fields.size() <= kSystemTimeField) {
        return 0;
    }
    const unsigned long long user = std::stoull(fields[kUserTimeField]);
    const unsigned long long system = std::stoull(fields[kSystemTimeField]);
    // The fields count clock ticks: 250 user and 50 system ticks at 100 ticks a second make 3.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool IsAlive(int pid) {
    const std::vector<std::string> fields = StatFields(pid);
    return !fields.empty() && fields[kStateField] != "Z";
}

std::vector<int> LiveChildren(int pid) { return LiveProcessesWith(kParentField, pid); }

// The group's leader is found too while it lives, as its own group field holds the same number.
std::vector<int> LiveMembersOfGroup(int group) { return LiveProcessesWith(kGroupField, group); }

int MenuGrassChanged(const replay::Image& shot) {
    // Loaded at the first call and kept for the later ones.
    static const replay::Image menu =
        replay::LoadPng(replay::ExpectedPicture("input", "menu-after-escape"));
    if (shot.width != 640 || shot.height != 480 || menu.width != 640) {
        return -1;
    }
    int changed = 0;
    for (int y = 458; y < 480; ++y) {
        for (int x = 110; x < 200; ++x) {
            const uint32_t a = shot.Rgb(x, y), b = menu.Rgb(x, y);
            // Compares blue, green and red in turn, and the break counts a pixel once however many
            // channels differ. Channels of 100 and 124 still match, 100 and 125 do not. The casts
            // to int keep the subtraction from wrapping below zero. The result can reach 90 * 22 =
            // 1980.
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>((a >> shift) & 255) -
                             static_cast<int>((b >> shift) & 255)) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

} // namespace desktop
