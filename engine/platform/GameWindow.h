// The game window: the GL context with its 640 x 480 offscreen framebuffer scaled to the window,
// the end-of-frame step with its pacing, the quit flag and the counted hiding of the cursor.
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

    // Presents the frame, handles events and paces the loop; waits while a window is in the
    // background when waitWhileInactive is set.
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

struct PacingServices;
// Makes the frame pacing run on these services, or on the real clock, sleep and event pump again
// when null (tests only).
void SetPacingServicesForTesting(const PacingServices* services);

// The cursor hide count: 0 when shown, negative when hidden.
int32_t GetCursorHideCount();

// Counts the cursor as shown again, as the input layer does when the window is created.
void ResetCursorHideCount();
