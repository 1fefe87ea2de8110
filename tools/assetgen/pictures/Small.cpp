// The small pictures: the mouse cursor, the two arrows and BlocGame's selection frame.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>

using namespace kit;

// Paints four separate small shapes, each by filling a closed outline and then adding lighter
// marks on top, so the marks must come second. The painters share no state but the context they
// are given, and their coordinates are fixed for one picture size.
void PaintCursor(cairo_t* cr) {
    // The tip sits on the hot spot (15, 15); a soft glow reaches the edges above and left.
    cairo_pattern_t* glow = cairo_pattern_create_radial(15, 15, 0, 15, 15, 14);
    // Opacity falls from 0.7 to 0 at radius 14, the same radius as the circle filled below, so the
    // glow has no visible edge.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, glow);
    Circle(cr, 15, 15, 14);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Offsets from the tip, so the scale k leaves the tip in place: {0, 26} lands at (15, 44.12).
    const double pts[][2] = {{0, 0},     {0, 26},    {6.5, 20.5}, {11.5, 31},
                             {17, 28.5}, {12, 18.5}, {20, 18}};
    const double k = 1.12;
    cairo_move_to(cr, 15 + k * pts[0][0], 15 + k * pts[0][1]);
    for (int i = 1; i < 7; ++i)
        cairo_line_to(cr, 15 + k * pts[i][0], 15 + k * pts[i][1]);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint(cr, Hex(0xffd23a), 2.5);
    cairo_move_to(cr, 18, 22);
    cairo_line_to(cr, 18, 35);
    Ink(cr, 2, pal::white);
}

void PaintSliceArrow(cairo_t* cr) {
    // The outline is symmetric about y = 14.
    cairo_move_to(cr, 3, 9);
    cairo_line_to(cr, 18, 9);
    cairo_line_to(cr, 18, 3);
    cairo_line_to(cr, 33, 14);
    cairo_line_to(cr, 18, 25);
    cairo_line_to(cr, 18, 19);
    cairo_line_to(cr, 3, 19);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint(cr, Hex(0x5ac85a), 2.5);
    cairo_move_to(cr, 6, 12);
    cairo_line_to(cr, 16, 12);
    Ink(cr, 1.8, Hex(0xc8f5b0));
}

// An arrow pointing down, its broad head in the bottom rows, symmetric about its own axis at
// x = 78, right of the box's middle. SliceGame mirrors it under the target animal, which rocks
// over the top left of the mirrored box: there the head lies between the target, at every tilt,
// and the board's frame, and only the shaft may slip under the target. In Musical the tip still
// points into the current piece. A light rim keeps the arrow apart from the target and from the
// backgrounds.
void PaintMusicArrow(cairo_t* cr) {
    const double axis = 78, shaft = 10.5, head = 21, top = 16, shoulders = 60.5, tip = 66.5;
    auto outline = [&] {
        cairo_move_to(cr, axis - shaft, shoulders);
        cairo_arc(cr, axis - shaft + 6, top + 6, 6, M_PI, 1.5 * M_PI);
        cairo_arc(cr, axis + shaft - 6, top + 6, 6, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, axis + shaft, shoulders);
        cairo_line_to(cr, axis + head, shoulders);
        cairo_line_to(cr, axis, tip);
        cairo_line_to(cr, axis - head, shoulders);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline();
    Ink(cr, 6, Hex(0xfff3e0));
    outline();
    Paint(cr, Hex(0xff7a4a), 2.5);
    cairo_move_to(cr, axis - shaft + 5, top + 6);
    cairo_line_to(cr, axis - shaft + 5, shoulders - 5);
    Ink(cr, 3, Hex(0xffc0a0));
}

void PaintBlocSelect(cairo_t* cr) {
    RoundRect(cr, 2, 2, 86, 80, 16);
    RoundRect(cr, 9, 8, 72, 68, 11);
    // Both rectangles are in one path. Under this rule the area inside the inner one counts twice
    // and stays empty, leaving a ring 7 wide at the sides and 6 at top and bottom.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint(cr, Hex(0xffe03a), 2.5);
    // The fill rule stays set on the context, so it is put back before the stars.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double corners[4][2] = {{8, 8}, {82, 8}, {8, 76}, {82, 76}};
    for (const auto& c : corners) {
        StarPath(cr, c[0], c[1], 7, 3.2);
        Paint(cr, pal::white, 2);
    }
}
