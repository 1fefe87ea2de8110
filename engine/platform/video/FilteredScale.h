// The frame enlarged on the processor by any factor, filtered: each window pixel is mixed from the
// four nearest frame pixels, as a linear-filtered blit shows it.
#pragma once
#include <cstdint>

// Writes into a top-down image (outStride pixels a row) the bottom-up frame enlarged to
// shownWidth x shownHeight with its top-left corner at x, y; the rest of the image is left alone.
void EnlargeFrameFiltered(const uint32_t* bottomUpFrame, int frameWidth, int frameHeight,
                          uint32_t* out, int outWidth, int outHeight, int outStride, int x, int y,
                          int shownWidth, int shownHeight);
