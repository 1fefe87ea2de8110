// What the input needs of the game window, handed over by the window when it opens: the input
// never reaches into the window itself.
#pragma once

// The window's answers, as plain functions.
struct InputWindowLink {
    // Maps a position in window pixels to the 640 x 480 frame.
    void (*windowToFrame)(int windowX, int windowY, int* frameX, int* frameY);
    // True when the window has the keyboard focus.
    bool (*isFrontmost)();
    // True while the pointer is over the window.
    bool (*isPointerOver)();
};

// Hands the window's link to the input (kept, not copied) and starts latching the presses of the
// window's events; without a link the pointer is taken as it comes, the window as frontmost and
// the pointer as outside.
void Input_SetWindowLink(const InputWindowLink* link);
