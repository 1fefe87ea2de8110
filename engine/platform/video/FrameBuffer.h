// The 640 x 480 offscreen framebuffer every frame is drawn into, scaled to the window at present.
#pragma once
#include <cstdint>

// Creates the framebuffer in the current context; false when the driver lacks framebuffer objects
// (drawing then goes straight to the window).
bool FrameBuffer_Create(int width, int height);

// Binds the framebuffer for drawing.
void FrameBuffer_BindForDrawing();

// Copies the frame to the window's back buffer, scaled with its aspect kept (black bars).
void FrameBuffer_PresentToWindow(int windowWidth, int windowHeight);

// The rectangle of the window the frame is shown in.
void FrameBuffer_ViewportInWindow(int windowWidth, int windowHeight, int* x, int* y, int* w,
                                  int* h);

// Reads the frame (top row first, RGBA) into rgba.
bool FrameBuffer_Read(uint8_t* rgba);
