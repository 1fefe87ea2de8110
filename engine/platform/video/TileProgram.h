// A shader program for the turning background: each pixel takes the tile's filtered texel as it
// is. The fixed pipeline makes two divisions on every pixel to find the texture coordinates (the
// perspective one and the projective texture lookup), which a software renderer pays for across
// the whole screen; the program carries them linearly across a quad that covers the viewport
// exactly, which is right for the flat, unprojected background.
#pragma once

// Texture coordinates as an affine function of a point (x, y) of the quad's own (object) space:
// s = s[0] x + s[1] y + s[2], t = t[0] x + t[1] y + t[2].
struct TileCoordinates {
    float s[3];
    float t[3];
};

// A textured rectangle of object space, drawn with the current matrices and viewport.
struct TileQuad {
    float left, right, bottom, top;
    TileCoordinates coordinates;
};

// Builds the program for the current context, once a background has been drawn without it:
// called when a frame is on the screen, so that building it never holds up the first frame of
// the first screen with a turning background.
void PrepareTileProgram();

// Draws the viewport as the quad shows it, with the bound texture and the program. False, with
// nothing drawn, before PrepareTileProgram, where the GL offers no GLSL 1.30 or the program
// cannot be built, and where the quad leaves part of the viewport uncovered or is projected: the
// caller then draws the quad itself.
bool DrawTileOverViewport(const TileQuad& quad);

// Lets the next PrepareTileProgram build the program anew: a new context holds none.
void ForgetTileProgram();

// Chooses whether the program may be used at all (tests compare it with the fixed pipeline).
void SetTileProgramUse(bool use);
