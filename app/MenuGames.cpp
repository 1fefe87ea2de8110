// The games behind the menu's pictures, and the start of one of them with the way back into the
// menu when it cannot start.
#include "app/MenuGames.h"

#include "app/Kiosk.h"
#include "app/Menu.h"
#include "app/MenuState.h"
#include "app/Shell.h"
#include "games/BlocGame.h"
#include "games/Matching.h"
#include "games/Memory.h"
#include "games/Morpion.h"
#include "games/Musical.h"
#include "games/SliceGame.h"
#include "games/Taquin.h"
#include "platform/system/Quit.h"
#include "platform/video/GameWindow.h"

namespace {

// A game's Init (true when it started) and Free.
struct MenuGame {
    bool (*init)();
    void (*free)();
};

// Musical's Init has no result: it always starts.
bool StartMusical() {
    Musical_Init();
    return true;
}

// In picture order. A game reports a failed start by returning false (0) from its Init without
// installing its per-frame function and with nothing left loaded.
const MenuGame kOwnGames[kMenuPictureCount] = {
    {SliceGame_Init, SliceGame_FreeGame},               // SliceGame
    {StartMusical, Musical_Free},                       // Musical
    {[] { return Memory_Init() != 0; }, Memory_Free},   // Memory
    {BlocGame_Init, BlocGame_Free},                     // BlocGame
    {nullptr, nullptr},                                 // quit, handled by Menu_Press itself
    {Taquin_Init, Taquin_Free},                         // Taquin
    {[] { return Morpion_Init() != 0; }, Morpion_Free}, // Morpion
    {Matching_Init, Matching_Free},                     // Matching
};

// Games tests put in place of the program's own; a null Init leaves the own game there.
MenuGame standIns[kMenuPictureCount] = {};

const MenuGame& GameAt(int picture) {
    return standIns[picture].init ? standIns[picture] : kOwnGames[picture];
}

// The held button does nothing until released or moved off the picture, on it or on any picture
// under it.
void HoldOff(int picture) { menuRefusedPicture = static_cast<int16_t>(picture); }

// The picture shakes, and the held button does nothing until released or moved off it.
void Refuse(int picture) {
    HoldOff(picture);
    menuShakePicture = static_cast<int16_t>(picture);
    menuShakeFrames = kMenuShakeFrames;
}

} // namespace

void Menu_PlugGame(int picture, bool (*init)(), void (*free)()) {
    standIns[picture] = {init, free};
}

bool Menu_Press(int picture) {
    if (picture == kMenuQuitPicture && IsKioskMode()) {
        // In kiosk mode the door is drawn as always but only Ctrl+Q quits, and a press on it
        // does nothing at all: not even Morpion starts where its picture lies under the door.
        HoldOff(picture);
        return false;
    }
    if (picture == kMenuQuitPicture) {
        Menu_Free();
        gameIdleFunc = nullptr;
        RequestQuit();
        return true;
    }
    const MenuGame& game = GameAt(picture);
    Menu_Free();
    const bool started = game.init() && gameIdleFunc != Menu_GoGameChoice && gameIdleFunc;
    if (started) {
        return true;
    }
    // The menu is already released: set it up again so the child is back in a working menu.
    if (game.free) {
        game.free();
    }
    GoToMenu();
    Refuse(picture);
    return false;
}
