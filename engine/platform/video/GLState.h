// The GL state the window sets up and the drawing code follows: the drawing size, the
// texture-rectangle target and whether new textures use it, and the texture filtering mode.
#pragma once
#include <cstdint>

// GL_TEXTURE_RECTANGLE (the NV/ARB extension target), which the GL 1.x headers may not name.
constexpr uint32_t kTextureRectangle = 0x84F5;

// Records the drawing size and sets the initial GL state of a new context.
void InitGLState(int16_t width, int16_t height);

// Turns texture-rectangle use on when the GL extensions offer it.
void ProbeTextureRectangle();

// Lets new textures take the picture's own size when the GL offers textures of any size.
void ProbeNonPowerOfTwoTextures();

// Chooses whether new textures take the picture's own size (tests).
void SetNonPowerOfTwoTextureUse(bool use);

// True when new textures take the picture's own size instead of a power-of-two square.
bool AreNonPowerOfTwoTexturesUsed();

// Drawing width recorded by InitGLState (0 before any context exists).
int16_t GetScreenWidth();

// Drawing height recorded by InitGLState (0 before any context exists).
int16_t GetScreenHeight();

// Chooses whether new textures are rectangle textures.
void SetTextureRectangleUseFlag(bool use);

// True when new textures are rectangle textures.
bool IsTextureRectangleUsedFlag();

// Chooses linear or nearest filtering for new textures and the ones bound now.
void SetTextureFiltering(bool linear);

// True when the filtering chosen last is linear (the mode new textures are given).
bool IsLinearFiltering();
