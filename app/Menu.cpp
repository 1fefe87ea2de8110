// The menu of games: its pictures and music, and the per-frame function that draws the turning
// star field and the pulsing pictures and acts on a press.
#include "app/Menu.h"

#include "app/Kiosk.h"
#include "app/MenuGames.h"
#include "app/MenuMotion.h"
#include "app/MenuState.h"
#include "app/Shell.h"
#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/input/Input.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"

#include <vector>

// Runs the menu as a function called once per frame through gameIdleFunc. Each frame reads the
// pointer, advances the shared pulse phase and star angle, then goes through the pictures, testing
// each for a press before drawing it. Every rectangle serves as hit area, source area in the
// picture sheet and place on screen, so moving one means changing the image too.
const MenuRect menuHotRects[kMenuPictureCount] = {
    {300, 19, 450, 140},  {455, 6, 602, 153},   {205, 142, 420, 300}, {430, 155, 630, 275},
    {551, 420, 635, 475}, {290, 300, 450, 440}, {455, 280, 602, 430}, {111, 297, 272, 432},
};
float menuIconScale[kMenuPictureCount] = {1, 1, 1, 1, 1, 1, 1, 1};
double menuWavePhase = 0;
float menuStarAngle = 0;
int16_t menuLastHover = 5;
int16_t menuRefusedPicture = -1;
int16_t menuShakePicture = -1;
int16_t menuShakeFrames = 0;

Surface* surf_superStars = nullptr;
Surface* surf_pikoroMain = nullptr;

namespace {

// Hover and easing of picture i for this frame.
void MovePicture(int i, bool inside) {
    if (inside) {
        if (menuLastHover != i) {
            menuLastHover = static_cast<int16_t>(i);
            menuWavePhase = 0;
        }
        menuIconScale[i] = Menu_PulseScale(menuWavePhase);
    } else {
        menuIconScale[i] = Menu_EaseBack(menuIconScale[i]);
    }
}

// Draws picture i as it has moved this frame.
void DrawPicture(int i) {
    const MenuRect& r = menuHotRects[i];
    const float angle = i == menuShakePicture ? Menu_ShakeAngle(menuShakeFrames) : 0;
    surf_pikoroMain->DrawSprite(r.left, r.top, r.right, r.bottom, r.left, r.top, angle,
                                menuIconScale[i], 1);
}

// The first picture a press could start a game from this frame (the count when none): the
// pictures before it are drawn whatever happens, those from it on only if no game starts.
int FirstPossiblePress(int16_t x, int16_t y, bool button) {
    for (int i = 0; i < kMenuPictureCount; i++) {
        if (button && menuRefusedPicture < 0 && Menu_IsStrictlyInside(menuHotRects[i], x, y)) {
            return i;
        }
    }
    return kMenuPictureCount;
}

// The screen rectangles that each menu picture, then the title and the grass, hide opaquely
// when drawn unturned and unscaled (empty when none), found once the picture has loaded.
constexpr int kOpaquePartCount = kMenuPictureCount + 2;
ScreenRect opaqueParts[kOpaquePartCount];

void FindOpaqueParts() {
    const MenuRect others[2] = {{0, 0, 200, 240}, {0, 457, 300, 480}};
    for (int i = 0; i < kOpaquePartCount; i++) {
        const MenuRect& r = i < kMenuPictureCount ? menuHotRects[i] : others[i - kMenuPictureCount];
        const CoverPiece p = surf_pikoroMain->OpaquePartOf(r.left, r.top, r.right, r.bottom);
        opaqueParts[i] = {p.left, p.top, p.right, p.bottom};
    }
}

// The least opaque area worth cutting out of the star field: the rectangles drawn around a
// smaller one cost the software renderer more than the pixels left out save (measured).
constexpr int kLeastCutArea = 12000;

// Adds picture i's opaque part to the hidden rectangles, if it is worth it.
void AddOpaquePart(std::vector<ScreenRect>& hidden, int i) {
    const ScreenRect& p = opaqueParts[i];
    if ((p.right - p.left) * (p.bottom - p.top) >= kLeastCutArea) {
        hidden.push_back(p);
    }
}

// Moves the pictures drawn whatever happens, then draws the star field where none of the
// pictures drawn this frame will hide it, unturned and unscaled pictures being opaque in parts.
int MoveAndDrawBackground(int16_t x, int16_t y, bool button) {
    const int surelyDrawn = FirstPossiblePress(x, y, button);
    std::vector<ScreenRect> hidden;
    for (int i = 0; i < surelyDrawn; i++) {
        const MenuRect& r = menuHotRects[i];
        MovePicture(i, Menu_IsStrictlyInside(r, x, y));
        if (menuIconScale[i] == 1 && i != menuShakePicture) {
            AddOpaquePart(hidden, i);
        }
    }
    if (surelyDrawn == kMenuPictureCount) {
        AddOpaquePart(hidden, kMenuPictureCount);
        AddOpaquePart(hidden, kMenuPictureCount + 1);
    }
    DrawTurningBackgroundAround(surf_superStars, menuStarAngle, hidden);
    return surelyDrawn;
}

} // namespace

void Menu_Init() {
    StartSlotMusic("data\\audio\\musicintro.ogg", 80);
    Menu_InitGameChoice();
}

void Menu_InitGameChoice() {
    if (surf_superStars == nullptr) {
        surf_superStars = new Surface();
    }
    if (surf_pikoroMain == nullptr) {
        surf_pikoroMain = new Surface();
    }
    surf_superStars->SetRepeat(true);
    surf_superStars->Load(GetResourcePath("data\\gfx\\backstars.tga"), true, false);
    surf_pikoroMain->Load(GetResourcePath("data\\gfx\\maingames.tga"), true, false);
    FindOpaqueParts();
    gameIdleFunc = Menu_GoGameChoice;
}

void Menu_GoGameChoice() {
    // Never draw released pictures (the menu left this frame but is still installed).
    if (surf_superStars == nullptr || surf_pikoroMain == nullptr) {
        return;
    }
    const int16_t x = GetMouseX();
    const int16_t y = GetMouseY();
    const bool button = IsMouseButtonDown();
    if (!button || (menuRefusedPicture >= 0 &&
                    !Menu_IsStrictlyInside(menuHotRects[menuRefusedPicture], x, y))) {
        menuRefusedPicture = -1;
    }

    menuWavePhase = Menu_AdvancePhase(menuWavePhase);
    menuStarAngle = Menu_AdvanceStarAngle(menuStarAngle);
    ResetView();
    const int surelyDrawn = MoveAndDrawBackground(x, y, button);
    for (int i = 0; i < surelyDrawn; i++) {
        DrawPicture(i);
    }
    for (int i = surelyDrawn; i < kMenuPictureCount; i++) {
        const bool inside = Menu_IsStrictlyInside(menuHotRects[i], x, y);
        if (inside && button && menuRefusedPicture < 0 && Menu_Press(i)) {
            return;
        }
        MovePicture(i, inside);
        DrawPicture(i);
    }

    surf_pikoroMain->Blit(0, 0, 200, 240, 0, 0);
    surf_pikoroMain->Blit(0, 457, 300, 480, 0, 457);
    if (menuShakeFrames > 0 && --menuShakeFrames == 0) {
        menuShakePicture = -1;
    }
}

void Menu_Free() {
    Release(snd_Music);
    Release(surf_superStars);
    Release(surf_pikoroMain);
}

void Menu_Choices(std::vector<ScanChoice>& choices) {
    for (int i = 0; i < kMenuPictureCount; ++i) {
        const MenuRect& r = menuHotRects[i];
        if (i != kMenuQuitPicture) {
            choices.push_back(ChoiceAround(r.left, r.top, r.right, r.bottom));
        }
    }
    if (!IsKioskMode()) {
        const MenuRect& door = menuHotRects[kMenuQuitPicture];
        choices.push_back(ChoiceAround(door.left, door.top, door.right, door.bottom));
    }
}
