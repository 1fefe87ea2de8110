// The X input method's compose table (dead keys and multi-key sequences for typing text), which a
// game that never takes typed text does not need: libX11 parses the whole system table when the
// display opens, some 15 ms of every start.
#pragma once

// True when SDL's video will be opened on X: the asked driver list starts with "x11", or none is
// asked and an X display is named. Wayland's keyboard reads the same variable through xkbcommon,
// which takes an empty table for an error, so the table is skipped for X alone.
bool WillOpenTheXDisplay(const char* askedDriver, const char* display);

// While alive, and only when the video opens on X (SDL_VIDEODRIVER, DISPLAY), points XCOMPOSEFILE
// at an empty file unless the user set it; the environment is put back as it was when it ends, so
// that programs started later see the user's own.
class ComposeTableSkip {
  public:
    ComposeTableSkip();
    ~ComposeTableSkip();
    ComposeTableSkip(const ComposeTableSkip&) = delete;
    ComposeTableSkip& operator=(const ComposeTableSkip&) = delete;

  private:
    bool set = false;
};
