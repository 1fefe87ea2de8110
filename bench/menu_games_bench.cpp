// Prints one line per game the menu starts: its name and the middle of its menu picture, so the
// benchmark enters every game built into the program, in picture order.
#include "app/MenuGames.h"
#include "app/MenuState.h"

#include <cstdio>

namespace {
const char* const kPictureNames[kMenuPictureCount] = {
    "SliceGame", "Musical", "Memory", "BlocGame", "quit", "Taquin", "Morpion", "Matching",
};
} // namespace

int main() {
    for (int i = 0; i < kMenuPictureCount; ++i) {
        if (!Menu_HasGame(i)) {
            continue;
        }
        const MenuRect& r = menuHotRects[i];
        std::printf("%s %d %d\n", kPictureNames[i], (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    return 0;
}
