// The game window: the GL context with its 640 x 480 offscreen framebuffer scaled to the window,
// the frame presented at the end of every turn, and the counted hiding of the cursor.
#pragma once
#include <cstdint>

class GameWindow {
  public:
    // Saves the display's gamma and prepares the video system.
    GameWindow();

    // Opens the window (borderless full screen, or a window) and its GL context; true when the
    // context exists and is current. The depth is not used: the context takes the desktop's.
    bool CreateGameWindow(int16_t width, int16_t height, int16_t depth, bool windowed,
                          const char* title);

    // Presents the frame and ends the turn with the frame loop's end-of-turn step (handling
    // events and pacing the loop); waits while a window is in the background when
    // waitWhileInactive is set. Defined beside that step, in FrameLoop.cpp.
    void PresentFrame(bool waitWhileInactive);

    // Chooses whether new textures are rectangle textures.
    void SetTextureRectangleUse(bool use);

    // Hides the system cursor, however often it was hidden before.
    void HideSystemCursor();

    // Shows the system cursor, however often it was hidden before.
    void ShowSystemCursor();

    // Sets the window's title (at most 255 characters).
    void SetWindowTitle(const char* title);
};

// The cursor hide count: 0 when shown, negative when hidden.
int32_t GetCursorHideCount();
