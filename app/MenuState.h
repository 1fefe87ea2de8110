// The menu's pictures, its pressable rectangles and the state it keeps from one visit to the
// next, shared by the menu's files and its tests.
#pragma once
#include <cstdint>

class Surface;

// One pressable picture, on screen and in the menu image alike.
struct MenuRect {
    int16_t left, top, right, bottom;
};

constexpr int kMenuPictureCount = 8;
// The picture that quits the program.
constexpr int kMenuQuitPicture = 4;
// Frames a picture shakes when its game cannot start.
constexpr int16_t kMenuShakeFrames = 30;

// SliceGame, Musical, Memory, BlocGame, quit, Taquin, Morpion, Matching.
extern const MenuRect menuHotRects[kMenuPictureCount];
// Current drawing scale of each picture.
extern float menuIconScale[kMenuPictureCount];
// Phase in radians of the hovered picture's pulse.
extern double menuWavePhase;
// Rotation of the star field in degrees.
extern float menuStarAngle;
// The picture hovered most recently.
extern int16_t menuLastHover;
// The picture whose game could not start (or the door in kiosk mode), or -1: no press acts while
// the button stays down with the pointer on it.
extern int16_t menuRefusedPicture;
// The picture shaking, or -1, and the frames left in its shake.
extern int16_t menuShakePicture;
extern int16_t menuShakeFrames;

extern Surface* surf_superStars;
extern Surface* surf_pikoroMain;
