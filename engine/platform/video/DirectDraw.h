// Drawing straight into the window's back buffer instead of the offscreen frame, where that saves
// a copy: the window shows the frame at its own size and the GL driver is a software renderer.
#pragma once

// True when frames are better drawn straight into a real window whose drawable is width x height:
// one showing the frame unscaled on a software renderer.
bool ShouldDrawStraightToWindow(bool softwareRenderer, int drawableWidth, int drawableHeight,
                                int frameWidth, int frameHeight);
