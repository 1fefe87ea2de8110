// The frame enlarged by a whole number on the processor, rows copied instead of recomputed.
#include "platform/video/WholeScale.h"

#include <algorithm>
#include <cstring>

// Recognises a shown size that is the frame times one whole number, and paints the output image,
// frame and bars, for such a factor. A 640 x 480 frame shown at 1280 x 960 gives 2, while 1280 x
// 1440 divides evenly but by 2 and 3, hence 0. Only the first of each group of factor rows is
// built pixel by pixel; the others copy the row above, so rows must be written from the top down.
int WholeScaleFactor(int frameWidth, int frameHeight, int shownWidth, int shownHeight) {
    if (frameWidth <= 0 || frameHeight <= 0 || shownWidth <= 0 || shownHeight <= 0) {
        return 0;
    }
    if (shownWidth % frameWidth != 0 || shownHeight % frameHeight != 0) {
        return 0;
    }
    const int factor = shownWidth / frameWidth;
    return shownHeight / frameHeight == factor ? factor : 0;
}

void EnlargeFrameWhole(const uint32_t* bottomUpFrame, int frameWidth, int frameHeight, int factor,
                       uint32_t* out, int outWidth, int outHeight, int outStride, int x, int y) {
    const int shownWidth = frameWidth * factor;
    const int shownHeight = frameHeight * factor;
    for (int row = 0; row < outHeight; ++row) {
        uint32_t* line = out + static_cast<long>(row) * outStride;
        const int frameRow = row - y;
        if (frameRow < 0 || frameRow >= shownHeight) {
            std::fill(line, line + outWidth, 0u);
            continue;
        }
        if (frameRow % factor != 0) {
            // The same frame row as the window row above.
            std::memcpy(line, line - outStride, sizeof(uint32_t) * outWidth);
            continue;
        }
        std::fill(line, line + std::max(0, std::min(x, outWidth)), 0u);
        // The frame is stored bottom row first: with height 480 and factor 2, frameRow 0 reads row
        // 479 and frameRow 959 reads row 0.
        const uint32_t* source =
            bottomUpFrame + static_cast<long>(frameHeight - 1 - frameRow / factor) * frameWidth;
        uint32_t* target = line + x;
        for (int column = 0; column < frameWidth; ++column) {
            for (int copy = 0; copy < factor; ++copy) {
                *target++ = source[column];
            }
        }
        const int right = x + shownWidth;
        if (right < outWidth) {
            std::fill(line + right, line + outWidth, 0u);
        }
    }
}
