// Matching's silhouettes and animals, its play state, and its pictures and sounds, shared by the
// game's own files and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;

// A silhouette (destshapes) or a draggable animal (shapes); the home, drop and flight fields
// belong to the animals only.
struct MatchShape {
    bool done;    // silhouette: an animal is placed on it; animal: it has been placed
    float animal; // which animal, 0..4, a whole number
    float x, y;   // top-left corner on screen
    float homeX;  // the animal's place in the bottom row
    float homeY;
    float dropX; // where the animal was let go
    float dropY;
    float returnT; // flight home: 1 at the drop down to 0 at home; 0 when not flying
};

// The five silhouettes in the upper part of the screen.
extern MatchShape destshapes[5];
// The five animals of the bottom row.
extern MatchShape shapes[5];

extern Surface* surf_logoMatching;
extern Surface* surf_fondMatching;
extern Surface* surf_animalsMatching;
extern Surface* surf_shapeMatching;
extern Sound* snd_ClickDepose;
extern Sound* snd_wonMatching;

// State kept from one visit of the game to the next (Matching_Init does not reset it).
namespace matching {
// Filled silhouettes counted in the last frame of play; 5 or more: the puzzle is won.
extern int32_t _wonGame;
// Index into shapes of the animal held with the mouse; -1 when none. An animal held when the game
// is left is let go, with its click, in the first frame of the next visit.
extern int32_t draggedShape;
// Opacity of the pictures: rises when a puzzle starts, falls when it is won.
extern float matchAlpha;
// Rotation of the background in degrees.
extern float matchFondAngle;
} // namespace matching
