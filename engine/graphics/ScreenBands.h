// The parts of the screen left uncovered by opaque rectangles, as few rectangles as bands allow:
// a background is drawn only where the pictures drawn over it would not hide it.
#pragma once
#include <vector>

// A rectangle of screen pixels, right and bottom excluded.
struct ScreenRect {
    int left;
    int top;
    int right;
    int bottom;
};

// The rectangles that together cover the width x height screen minus the holes, without overlap:
// horizontal bands cut at the holes' top and bottom edges, each band's spans between the holes,
// and a span joined to the one above it when they have the same sides.
std::vector<ScreenRect> RectanglesAround(int width, int height,
                                         const std::vector<ScreenRect>& holes);
