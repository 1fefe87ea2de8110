// The frame enlarged by a whole number on the processor: each frame pixel becomes a square of
// window pixels, with black bars around, exactly as a nearest-pixel blit shows it.
#pragma once
#include <cstdint>

// The whole number the frame is enlarged by to fill shownWidth x shownHeight (1, 2, ...), or 0
// when the shown size is no whole multiple of the frame in both directions alike.
int WholeScaleFactor(int frameWidth, int frameHeight, int shownWidth, int shownHeight);

// Writes into a top-down image of outWidth x outHeight pixels (outStride pixels a row) the
// bottom-up frame enlarged by factor with its top-left corner at x, y, and black elsewhere.
void EnlargeFrameWhole(const uint32_t* bottomUpFrame, int frameWidth, int frameHeight, int factor,
                       uint32_t* out, int outWidth, int outHeight, int outStride, int x, int y);
