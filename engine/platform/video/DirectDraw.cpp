// The choice of drawing straight into the window on software renderers.
#include "platform/video/DirectDraw.h"

bool ShouldDrawStraightToWindow(bool softwareRenderer, int drawableWidth, int drawableHeight,
                                int frameWidth, int frameHeight) {
    return softwareRenderer && drawableWidth == frameWidth && drawableHeight == frameHeight;
}
