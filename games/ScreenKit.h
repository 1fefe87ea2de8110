// What every game screen needs once: pictures and effects created and released, the turning
// tiled background, the music slot and the corner mascot.
#pragma once
#include "games/GameFiles.h"
#include "graphics/ScreenBands.h"

#include <cstdint>
#include <vector>

class Surface;
class Sound;

// A new surface loaded from a resource path (backslashes, relative to the data folder) with the
// games' load flags; repeat is switched on first when asked. A failed load leaves it empty.
Surface* NewPicture(const char* resourcePath, bool repeat = false);

// Loads a picture from a resource path into an existing surface with the games' load flags;
// false when it cannot be loaded (the loader has said why).
bool LoadPicture(Surface* surface, const char* resourcePath);

// A new effect loaded from a resource path; a failed load leaves it silent.
Sound* NewEffect(const char* resourcePath, int32_t volume = 70, bool loop = false,
                 int16_t voices = 1);

// Plays an effect if there is one (a missing or silent effect plays nothing).
void PlayEffect(Sound* sound);

// True while the effect is there and sounding.
bool IsSounding(const Sound* sound);

// Deletes a surface or a sound if present and nulls the pointer, so a Free may run twice.
template <class T> void Release(T*& resource) {
    if (resource) {
        delete resource;
        resource = nullptr;
    }
}

// Loads a game's files in table order, all or nothing: when a required picture fails, its own
// message (if any) is shown, everything the table made is released and false is returned.
bool LoadGameFiles(const GameFileList& files);

// Releases everything a table made (the shared music slot too, when the table fills it); safe
// to call twice or before any load.
void ReleaseGameFiles(const GameFileList& files);

// A new Sound for a game's own music: the track opened as a stream when music is on; with music
// off it holds no stream, and playing it plays nothing.
Sound* NewMusic(const char* resourcePath);

// Puts a new Sound in the shared music slot (always) and, when music is on, opens the track,
// starts it looping and sets its volume. A slot left filled is released first.
void StartSlotMusic(const char* resourcePath, int32_t volume);

// Draws a turning background: the surface tiled twice over a 1024 x 1024 square whose top-left
// corner is (left, top), rotated by angle degrees about its centre.
void DrawTurningBackground(Surface* background, float angle, int16_t left = -256,
                           int16_t top = -256);

// The same at (-256, -256), drawn only where the screen rectangles given will not hide it.
void DrawTurningBackgroundAround(Surface* background, float angle,
                                 const std::vector<ScreenRect>& hidden);

// Leaves a game for the menu: its own Free, then GoToMenu.
void LeaveForMenu(void (*gameFree)());

// Draws the corner picture at (0, 310) and the mascot swinging by 16 degrees within it, and
// advances the swing phase by one frame (0.04 rad, back to 0 past 6.28).
void DrawCornerMascot(Surface* corner, Surface* mascot, float& phase);
