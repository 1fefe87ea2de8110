// Prints one line per game the menu starts: its name and the middle of its menu picture, so the
// benchmark enters every game built into the program.
#include "app/LaunchGames.h"
#include "app/MenuState.h"

#include <cstdio>

int main() {
    for (int i = 0; i < kLaunchGameCount; ++i) {
        const LaunchGame& game = kLaunchGames[i];
        const MenuRect& r = menuHotRects[game.picture];
        std::printf("%s %d %d\n", game.title, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    return 0;
}
