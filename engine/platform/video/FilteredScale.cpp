// The filtered enlargement, done by pixman's bilinear scaling straight into the window's image.
#include "platform/video/FilteredScale.h"

#include <pixman.h>

namespace {
// Wraps pixels (stride pixels a row) without copying them; the alpha byte is not looked at.
pixman_image_t* Wrap(const uint32_t* pixels, int width, int height, int stride) {
    return pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, const_cast<uint32_t*>(pixels),
                                    stride * 4);
}
} // namespace

void EnlargeFrameFiltered(const uint32_t* bottomUpFrame, int frameWidth, int frameHeight,
                          uint32_t* out, int outWidth, int outHeight, int outStride, int x, int y,
                          int shownWidth, int shownHeight) {
    if (frameWidth <= 0 || frameHeight <= 0 || shownWidth <= 0 || shownHeight <= 0) {
        return;
    }
    pixman_image_t* source = Wrap(bottomUpFrame, frameWidth, frameHeight, frameWidth);
    pixman_image_t* target = Wrap(out, outWidth, outHeight, outStride);
    if (source != nullptr && target != nullptr) {
        // A shown point maps to the frame point at the same fraction of the frame, rows turned
        // over: the frame's first row is its bottom one.
        pixman_transform_t toFrame;
        pixman_transform_init_identity(&toFrame);
        toFrame.matrix[0][0] = pixman_double_to_fixed(static_cast<double>(frameWidth) / shownWidth);
        toFrame.matrix[1][1] =
            pixman_double_to_fixed(-static_cast<double>(frameHeight) / shownHeight);
        toFrame.matrix[1][2] = pixman_int_to_fixed(frameHeight);
        pixman_image_set_transform(source, &toFrame);
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // The frame's edge pixels stretch outwards, as a blit's clamped sampling has them.
        pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, x, y,
                                 shownWidth, shownHeight);
    }
    if (source != nullptr) {
        pixman_image_unref(source);
    }
    if (target != nullptr) {
        pixman_image_unref(target);
    }
}
