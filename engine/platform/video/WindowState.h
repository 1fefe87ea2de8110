// The game window as the platform layer sees it: the SDL window, the offscreen frame it shows,
// and the steps of presenting a frame that the frame loop takes.
#pragma once
#include <SDL.h>

// The game's SDL window, or null before it exists.
SDL_Window* PlatformWindow();

// True once the game window's GL context exists.
bool HasPlatformContext();

// True when the game window (full screen or not) has the keyboard focus, or when there is no
// window.
bool IsWindowFrontmost();

// True while the pointer is over the game window.
bool IsPointerOverPlatformWindow();

// Maps a position in window pixels to the 640 x 480 frame.
void WindowToFrame(int windowX, int windowY, int* frameX, int* frameY);

// Makes the window's context current, turning waiting for the display on when asked; false when
// there is no window.
bool MakeWindowCurrent(bool waitForDisplay);

// Shows the frame drawn in the window through the presenter chosen for the window's size.
void PresentToWindow();

// Brings the window to the front when another copy of the program asked for it.
void HonourBringToFront();

// Switches the game window between full screen and a window of the requested size, keeping the
// GL context and everything drawn with it; the presenter is released first.
void SwitchFullScreen();
