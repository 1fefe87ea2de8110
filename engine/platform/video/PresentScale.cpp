// The present's scale filter and the clearing of the black bars around the frame.
#include "platform/video/PresentScale.h"

GLenum PresentFilterFor(int frameWidth, int frameHeight, int shownWidth, int shownHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        return GL_LINEAR;
    }
    const bool whole = shownWidth % frameWidth == 0 && shownHeight % frameHeight == 0 &&
                       shownWidth / frameWidth == shownHeight / frameHeight;
    return whole ? GL_NEAREST : GL_LINEAR;
}

void ClearBarsAround(int x, int y, int w, int h, int windowWidth, int windowHeight) {
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    // Below, above, left and right of the shown rectangle.
    const int bars[4][4] = {{0, 0, windowWidth, y},
                            {0, y + h, windowWidth, windowHeight - y - h},
                            {0, y, x, h},
                            {x + w, y, windowWidth - x - w, h}};
    for (const auto& bar : bars) {
        if (bar[2] > 0 && bar[3] > 0) {
            glScissor(bar[0], bar[1], bar[2], bar[3]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
}
