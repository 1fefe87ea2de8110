// Taquin's farm scene (plain and solved), the corner decoration and the dog mascot.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <cstdint>

using namespace kit;

namespace {

// Builds a 300 x 300 farm picture from small helpers, painted from the sky forward so that nearer
// things cover farther ones. Farm runs the whole sequence, and its solved flag adds a rainbow
// behind the scenery and confetti over it, while the plain scene gets tile bevels instead. The
// corner picture reuses the rainbow, and the mascot uses the same dog drawing as the farm. Random
// placement comes from a generator with a fixed start, so it is the same on every run.
void Sun(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart. With r = 28 they run from 33 to 43 from the centre,
        // leaving a gap round the disc.
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * (r + 5), y + std::sin(a) * (r + 5));
        cairo_line_to(cr, x + std::cos(a) * (r + 15), y + std::sin(a) * (r + 15));
    }
    Ink(cr, 5, Hex(0xffb82a));
    Circle(cr, x, y, r);
    Paint(cr, Hex(0xffd93a));
    // The face is placed and sized in fractions of r, so it keeps its proportions at any radius.
    Eye(cr, x - r * 0.32, y - r * 0.1, r * 0.16);
    Eye(cr, x + r * 0.32, y - r * 0.1, r * 0.16);
    Smile(cr, x, y + r * 0.3, r * 0.6, r * 0.3);
    Cheeks(cr, x - r * 0.55, x + r * 0.55, y + r * 0.25, r * 0.14);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
    // Each row is x offset, y offset and radius, all multiplied by s.
    const double puffs[][3] = {{-22, 4, 14}, {-6, -6, 18}, {14, -2, 15}, {26, 6, 11}, {2, 8, 13}};
    for (const auto& p : puffs)
        Circle(cr, x + p[0] * s, y + p[1] * s, p[2] * s);
    // All circles are stroked before any is filled. The white fill then covers the arcs inside the
    // cloud and leaves one outline round the whole.
    Ink(cr, 5);
    for (const auto& p : puffs)
        Circle(cr, x + p[0] * s, y + p[1] * s, p[2] * s);
    Fill(cr, pal::white);
}

void Barn(cairo_t* cr) {
    // Roof, walls, door with its cross, hay loft window.
    cairo_move_to(cr, 140, 118);
    cairo_line_to(cr, 215, 62);
    cairo_line_to(cr, 290, 118);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint(cr, Hex(0x8a4a3a));
    // The walls start at y = 112, above the eaves at 118, so they hide the roof's lower line; the
    // roof still sticks out 12 on both sides.
    cairo_rectangle(cr, 152, 112, 126, 96);
    Paint(cr, Hex(0xe0453a));
    cairo_rectangle(cr, 196, 84, 38, 26);
    Paint(cr, Hex(0xffe8a0));
    cairo_move_to(cr, 215, 84);
    cairo_line_to(cr, 215, 110);
    Ink(cr);
    cairo_rectangle(cr, 190, 148, 50, 60);
    Paint(cr, pal::white);
    // Inset by 5 on all sides, which leaves the white rectangle below showing as a door frame.
    cairo_rectangle(cr, 195, 153, 40, 50);
    Paint(cr, Hex(0xb8322a), 2);
    cairo_move_to(cr, 195, 153);
    cairo_line_to(cr, 235, 203);
    cairo_move_to(cr, 235, 153);
    cairo_line_to(cr, 195, 203);
    Ink(cr, 4, pal::white);
    // A round window on the left, a square one on the right, so the two walls differ.
    Circle(cr, 170, 133, 11);
    Paint(cr, Hex(0xbfe6ff));
    cairo_rectangle(cr, 248, 124, 22, 18);
    Paint(cr, Hex(0xbfe6ff));
    cairo_move_to(cr, 259, 124);
    cairo_line_to(cr, 259, 142);
    Ink(cr, 2);
    // Weather vane on the roof.
    cairo_move_to(cr, 215, 62);
    cairo_line_to(cr, 215, 40);
    Ink(cr, 3);
    cairo_move_to(cr, 204, 40);
    cairo_line_to(cr, 228, 40);
    cairo_line_to(cr, 222, 34);
    Ink(cr, 3);
}

void Tree(cairo_t* cr) {
    RoundRect(cr, 38, 120, 24, 92, 6);
    Paint(cr, Hex(0x9a6a3a));
    // Rows are x, y and radius. As in Cloud, stroking all circles before filling them gives one
    // outline, and width 0 in the fill keeps it that way. The trunk is already there, so the crown
    // hides its top.
    const double crown[][3] = {{50, 86, 34},  {22, 112, 24}, {78, 112, 24},
                               {50, 124, 26}, {28, 82, 20},  {72, 82, 20}};
    for (const auto& c : crown)
        Circle(cr, c[0], c[1], c[2]);
    Ink(cr, 5);
    for (const auto& c : crown)
        Circle(cr, c[0], c[1], c[2]);
    Paint(cr, Hex(0x55c25a), 0);
    const double apples[][2] = {{34, 96}, {62, 90}, {48, 118}, {76, 118}, {22, 120}};
    for (const auto& a : apples) {
        Circle(cr, a[0], a[1], 5);
        Paint(cr, Hex(0xee3b3b), 1.8);
    }
}

// Here y is a reference height: the slats rise 4 above it and end 34 below. The rails are painted
// first so that the slats cover them.
void Fence(cairo_t* cr, double x0, double x1, double y) {
    cairo_rectangle(cr, x0, y + 6, x1 - x0, 6);
    cairo_rectangle(cr, x0, y + 22, x1 - x0, 6);
    Paint(cr, Hex(0xf6e1b8), 2);
    // Slats are 12 wide with gaps of 10. Only the left edge is tested, so the last may pass x1:
    // from 70 to 300 it starts at 294 and is cut by the picture's edge.
    for (double x = x0 + 4; x < x1; x += 22) {
        cairo_move_to(cr, x, y + 34);
        cairo_line_to(cr, x, y + 2);
        cairo_line_to(cr, x + 6, y - 4);
        cairo_line_to(cr, x + 12, y + 2);
        cairo_line_to(cr, x + 12, y + 34);
        cairo_close_path(cr);
        Paint(cr, Hex(0xfff1d6), 2);
    }
}

// A yellow chick standing at (x, y), its feet on the ground there.
void Chick(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 5, y - 6);
    cairo_line_to(cr, x - 5, y);
    cairo_move_to(cr, x + 5, y - 6);
    cairo_line_to(cr, x + 5, y);
    Ink(cr, 3, Hex(0xff9a3c));
    Ellipse(cr, x, y - 17, 15, 12);
    Paint(cr, Hex(0xffe03a));
    Circle(cr, x + 8, y - 32, 10);
    Paint(cr, Hex(0xffe03a));
    Ellipse(cr, x - 4, y - 16, 7, 5, 0.4);
    Paint(cr, Hex(0xffd000), 2);
    cairo_move_to(cr, x + 16, y - 35);
    cairo_line_to(cr, x + 25, y - 31);
    cairo_line_to(cr, x + 16, y - 28);
    cairo_close_path(cr);
    Paint(cr, Hex(0xff9a3c), 2);
    Eye(cr, x + 10, y - 35, 2.4);
}

// A light bevel on each ninth, so that the pieces read as tiles: light along the top and left of
// each, shaded along its bottom and right.
void TileBevels(cairo_t* cr) {
    // A line along two sides of a ninth, from (ax, ay) by the corner (cx, cy) to (bx, by).
    auto corner = [cr](double ax, double ay, double cx, double cy, double bx, double by, Rgb colour,
                       double alpha, double width) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, cx, cy);
        cairo_line_to(cr, bx, by);
        SetColor(cr, colour, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    for (int i = 0; i < 9; ++i) {
        // Integer division gives the row before the multiplication, so i = 5 is column 2, row 1,
        // at (200, 100).
        const double x = i % 3 * 100, y = i / 3 * 100;
        // The bright line covers the outer 3 units and the faint one the next 2. The dark line
        // comes last and wins at the two corners where it meets the bright one.
        corner(x + 1.5, y + 98.5, x + 1.5, y + 1.5, x + 98.5, y + 1.5, pal::white, 1.0, 3);
        corner(x + 4, y + 96, x + 4, y + 4, x + 96, y + 4, pal::white, 0.35, 2);
        corner(x + 1.5, y + 98.5, x + 98.5, y + 98.5, x + 98.5, y + 1.5, pal::ink, 0.35, 3);
    }
}

// A small linear congruential generator. The unsigned state wraps at 32 bits by design, and the
// fixed start makes a new object repeat the same series.
struct Confetti {
    uint32_t state = 7;
    double Next() {
        state = state * 1664525u + 1013904223u;
        // Drops the 8 low bits, the least random ones in such a generator, and divides the other
        // 24 by 2^24, so the result is at least 0 and below 1.
        return (state >> 8) / 16777216.0;
    }
};

// (cx, cy) is the middle of the base and r the outer edge. Since y grows downward, the angles from
// pi to 2 pi trace the upper half.
void Rainbow(cairo_t* cr, double cx, double cy, double r, double band) {
    const Rgb colours[6] = {Hex(0xff5a5a), Hex(0xffa53a), Hex(0xffe03a),
                            Hex(0x6cd05a), Hex(0x3ab8f0), Hex(0x9b6be6)};
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        // The radius is that of the stroke's middle, hence the half band. With r = 190 and band =
        // 11 the first is 184.5, covering about 179 to 190.
        cairo_arc(cr, cx, cy, r - i * band - band / 2, M_PI, 2 * M_PI);
        cairo_save(cr);
        // The extra 0.5 makes neighbouring bands overlap, so no thin gap shows between them.
        cairo_set_line_width(cr, band + 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        SetColor(cr, colours[i]);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    Ink(cr, 2.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - 6 * band, M_PI, 2 * M_PI);
    Ink(cr, 2.5);
}

void Farm(cairo_t* cr, bool solved) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 180);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.47, 0.78, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.8, 0.93, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The base at y = 210 is lower than the hills' top edge, so the hills painted later hide the
    // ends.
    if (solved)
        Rainbow(cr, 150, 210, 190, 11);
    Sun(cr, 50, 48, 28);
    Cloud(cr, 150, 40, 1.0);
    // Bird in the sky above the cloud's right.
    cairo_move_to(cr, 112, 86);
    cairo_curve_to(cr, 116, 80, 120, 80, 124, 86);
    cairo_curve_to(cr, 128, 80, 132, 80, 136, 86);
    Ink(cr, 2.5);
    // Hills.
    cairo_move_to(cr, 0, 190);
    cairo_curve_to(cr, 60, 150, 120, 160, 170, 186);
    cairo_curve_to(cr, 220, 170, 270, 160, 300, 176);
    cairo_line_to(cr, 300, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    Paint(cr, Hex(0x8fdc5a));
    Barn(cr);
    Tree(cr);
    Fence(cr, 70, 300, 196);
    // Front meadow.
    cairo_move_to(cr, 0, 236);
    cairo_curve_to(cr, 100, 222, 200, 230, 300, 222);
    cairo_line_to(cr, 300, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    Paint(cr, Hex(0x6cc84a));
    // Hay bale and flowers in the bottom right.
    RoundRect(cr, 222, 240, 62, 44, 10);
    Paint(cr, Hex(0xffd45a));
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 230 + i * 6, 252 + i * 10);
        cairo_rel_line_to(cr, 40, 0);
    }
    Ink(cr, 2, Hex(0xd9a52a));
    Flower(cr, 212, 288, 9, Hex(0xff8fc0));
    Flower(cr, 290, 232, 7, pal::white);
    // A chick in front of the barn's left wall.
    Chick(cr, 150, 192);
    // The dog and the pig.
    At(cr, 0, 196, 0.8, DrawDog);
    At(cr, 104, 196, 0.8, DrawPig);
    if (solved) {
        Confetti rnd;
        const Rgb colours[5] = {Hex(0xff5a5a), Hex(0xffd23a), Hex(0x3ab8f0), Hex(0x6cd05a),
                                Hex(0xff6fae)};
        for (int i = 0; i < 40; ++i) {
            // The three values are drawn in this order for each piece; adding or moving a call to
            // Next would shift all the later pieces.
            const double x = rnd.Next() * 300, y = rnd.Next() * 300, a = rnd.Next() * M_PI;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            if (i % 3 == 0)
                StarPath(cr, 0, 0, 7, 3);
            else
                RoundRect(cr, -5, -2.5, 10, 5, 1.5);
            // Cairo stores path points already transformed, so the shape keeps its place and angle
            // after the restore.
            cairo_restore(cr);
            Paint(cr, colours[i % 5], 1.6);
        }
    }
    // The bevels mark the nine pieces; the solved picture is shown whole.
    if (!solved)
        TileBevels(cr);
    cairo_rectangle(cr, 1.5, 1.5, 297, 297);
    Ink(cr, 3);
}

} // namespace

void DrawFarmScene(cairo_t* cr) { Farm(cr, false); }

void PaintTaquin(cairo_t* cr) { Farm(cr, false); }

void PaintTaquinWin(cairo_t* cr) { Farm(cr, true); }

void PaintCorner(cairo_t* cr) {
    // A rainbow and a flowery hill in the bottom-left corner of the screen.
    Rainbow(cr, 0, 170, 160, 12);
    cairo_move_to(cr, 0, 80);
    cairo_curve_to(cr, 70, 80, 150, 110, 196, 170);
    cairo_line_to(cr, 0, 170);
    cairo_close_path(cr);
    Paint(cr, Hex(0x7fd35a));
    cairo_move_to(cr, 0, 120);
    cairo_curve_to(cr, 50, 118, 110, 136, 150, 170);
    cairo_line_to(cr, 0, 170);
    cairo_close_path(cr);
    Paint(cr, Hex(0x5dbb45), 0);
    // Rows are x, y and size, matched by index with the colours below, so both lists need the same
    // length.
    const double flowers[][3] = {{18, 100, 9}, {150, 150, 8}, {30, 150, 8}, {100, 128, 7}};
    const Rgb colours[4] = {Hex(0xff8fc0), Hex(0xffe03a), pal::white, Hex(0xa8c8ff)};
    for (int i = 0; i < 4; ++i)
        Flower(cr, flowers[i][0], flowers[i][1], flowers[i][2], colours[i]);
}

void PaintCornerDog(cairo_t* cr) {
    // Painted first, so the dog lies over the star wherever they meet.
    StarPath(cr, 45, 11, 9, 4);
    Paint(cr, pal::yellow, 2);
    At(cr, -6, 8, 0.8, DrawDog);
}
