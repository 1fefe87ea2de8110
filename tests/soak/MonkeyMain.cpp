// Writes a monkey script to the standard output.
// Usage: pikoro_monkey SEED FRAMES MARKS_DIR
#include "MonkeyScript.h"
#include "app/MenuState.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED FRAMES MARKS_DIR\n", argv[0]);
        return 2;
    }
    MonkeySettings settings;
    settings.seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    settings.frames = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    settings.marksDir = argv[3];
    if (settings.frames < 10) {
        std::fprintf(stderr, "pikoro_monkey: at least 10 frames\n");
        return 2;
    }
    // The quit picture quits as soon as the button is down inside it, on a press or a drag.
    constexpr int kMargin = 3;
    const MenuRect& quit = menuHotRects[kMenuQuitPicture];
    settings.noPress = {quit.left - kMargin, quit.top - kMargin, quit.right + kMargin,
                        quit.bottom + kMargin};
    for (int i = 0; i < kMenuPictureCount; ++i) {
        const MenuRect& r = menuHotRects[i];
        if (i != kMenuQuitPicture) {
            settings.tour.emplace_back((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
    }
    std::fputs(MonkeyScript(settings).c_str(), stdout);
    return 0;
}
