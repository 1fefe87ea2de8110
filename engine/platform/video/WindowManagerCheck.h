// Whether a window manager runs on the X display, which carries out full-screen requests.
#pragma once

// True when the video goes to an X display on which a window manager has announced itself.
bool IsXWindowManagerRunning();
