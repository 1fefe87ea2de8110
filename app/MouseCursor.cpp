// The drawn mouse cursor: its picture, loaded once at start-up, drawn on top of every frame.
#include "app/MouseCursor.h"

#include "app/MouseCursorState.h"
#include "graphics/Surface.h"
#include "platform/input/Input.h"
#include "platform/system/Paths.h"

bool InitMouseCursor() {
    if (surf_mouse == nullptr) {
        surf_mouse = new Surface();
    }
    return surf_mouse->Load(GetResourcePath("data\\gfx\\arrow.tga"), true, false);
}

void FreeMouseCursor() {
    if (surf_mouse) {
        delete surf_mouse;
        surf_mouse = nullptr;
    }
}

void DisplayMouse() {
    // Outside the window (and before the pointer first comes in) there is no cursor to draw; it
    // comes back where the pointer enters.
    if (!IsPointerInWindow()) {
        return;
    }
    const int16_t x = GetMouseX();
    const int16_t y = GetMouseY();
    MouseCursor_Follow(x, y);
    if (mouseAlpha > 0 && surf_mouse) {
        surf_mouse->DrawSprite(0, 0, surf_mouse->GetWidth(), surf_mouse->GetHeight(),
                               static_cast<int16_t>(x - kMouseHotSpot),
                               static_cast<int16_t>(y - kMouseHotSpot), 0, 1, mouseAlpha);
    }
}
