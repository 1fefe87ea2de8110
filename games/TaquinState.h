// Taquin's board, its win display and its pictures and sounds, shared by the game's own files
// and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;

// One square of the 3 x 3 board. piece, srcX and srcY travel together when a piece moves; x and
// y belong to the slot.
struct TaquinSlot {
    int16_t piece; // which ninth of the picture lies here, numbered like the slots; 8 the hole
    int16_t srcX;  // left edge of that ninth in the puzzle picture
    int16_t srcY;  // top edge of that ninth
    int16_t x;     // where the piece is drawn: the slot's home except while it slides in
    int16_t y;
    int16_t dx; // sliding direction: -1, 0 or +1
    int16_t dy;
};

// Slot s lies in column s mod 3 and row s div 3; slots 0, 1, 2 are the top row.
extern TaquinSlot JeuTaquin[9];

// Grows by 4 at every shuffle, which makes one attempt fewer than its value; kept from one visit
// of the game to the next until F4 sets it back.
extern int32_t taquinDifficulty;
// True while the shuffle runs, so that its slides make no sound.
extern bool taquinInTransition;
// Rotation of the star field in degrees.
extern float taquinFondAngle;
// Frames left of the win display; 0 while playing.
extern int32_t taquinWinTimer;
// 1 at the win, falling by 0.004 a frame; the win picture is drawn at scale 2 - zoom.
extern float taquinWinZoom;
// Opacity of the win picture: 1 at the win, falling by 0.009 a frame.
extern float taquinWinAlpha;
// Rotation of the win picture, 0.
extern float taquinWinAngle;

extern Surface* surf_logotaquin;
extern Surface* surf_fondtaquin;
extern Surface* surf_taquin;
extern Surface* surf_winTaquin;
extern Sound* music_Taquin;
extern Sound* snd_clicktaquin;
extern Sound* snd_taquingagne;
