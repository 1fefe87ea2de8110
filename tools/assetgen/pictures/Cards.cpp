// Memory's card faces, the flower on the card backs and the four interlocking jigsaw pieces.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <initializer_list>

using namespace kit;

namespace {

// Cairo keeps one current path, so each part is finished by Ink, Blob plus Paint, or Shine before
// the next begins; a part left unpainted would be merged into the following fill. Parts go from
// back to front: stem and leaf first, then the body over them.
void Apple(cairo_t* cr) {
    cairo_move_to(cr, 40, 26);
    cairo_curve_to(cr, 40, 22, 42, 18, 44, 16);
    Ink(cr, 3.5, Hex(0x7a4a2a));
    const double leaf[] = {43, 22, 52, 14, 60, 16, 54, 24};
    Blob(cr, leaf, 4);
    Paint(cr, pal::green, 2);
    cairo_move_to(cr, 40, 28);
    cairo_curve_to(cr, 30, 20, 14, 26, 16, 44);
    cairo_curve_to(cr, 18, 60, 30, 68, 40, 63);
    cairo_curve_to(cr, 50, 68, 62, 60, 64, 44);
    cairo_curve_to(cr, 66, 26, 50, 20, 40, 28);
    cairo_close_path(cr);
    Paint(cr, Hex(0xe8303a));
    Shine(cr, 27, 37, 5, 8, 0.3);
}

void Banana(cairo_t* cr) {
    cairo_move_to(cr, 58, 16);
    cairo_curve_to(cr, 68, 34, 60, 60, 30, 66);
    cairo_curve_to(cr, 22, 67, 16, 64, 16, 60);
    cairo_curve_to(cr, 38, 58, 54, 44, 52, 18);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffd93a));
    cairo_move_to(cr, 56, 26);
    cairo_curve_to(cr, 58, 44, 46, 56, 26, 62);
    Ink(cr, 1.6, Hex(0xd9a52a));
    // The stalk comes last so that it covers the fruit's blunt top end between (52, 18) and (58,
    // 16).
    RoundRect(cr, 52, 11, 7, 9, 2);
    Paint(cr, Hex(0x8a6a3a), 2);
}

void Strawberry(cairo_t* cr) {
    cairo_move_to(cr, 40, 68);
    cairo_curve_to(cr, 24, 60, 14, 40, 20, 30);
    cairo_curve_to(cr, 26, 20, 54, 20, 60, 30);
    cairo_curve_to(cr, 66, 40, 56, 60, 40, 68);
    cairo_close_path(cr);
    Paint(cr, Hex(0xf03e5a));
    const double seeds[][2] = {{30, 34}, {40, 32}, {50, 34}, {26, 44}, {36, 43}, {46, 43},
                               {55, 44}, {32, 53}, {42, 53}, {50, 53}, {38, 61}};
    // The seeds gather in one path and are coloured by the single Fill after the loop.
    for (const auto& s : seeds)
        Ellipse(cr, s[0], s[1], 1.4, 2.2);
    Fill(cr, Hex(0xffe27a));
    for (int i = 0; i < 5; ++i) {
        // Angles run from 180 to 360 degrees in steps of 45. With y pointing down that is the
        // upper half, so the five leaves fan from left to right, the middle one centred at (40,
        // 23).
        const double a = M_PI + i * M_PI / 4;
        Ellipse(cr, 40 + std::cos(a) * 9, 25 + std::sin(a) * 4 + 2, 8, 3.5, a);
    }
    Paint(cr, pal::green, 2);
    Shine(cr, 28, 36, 3, 6, 0.4);
}

void Carrot(cairo_t* cr) {
    for (int i = -1; i <= 1; ++i) {
        // The middle leaf sits 3 higher than its neighbours: centres are (44, 18), (50, 15) and
        // (56, 18), tilted by 0.2, 0.6 and 1.0 radians. The body painted afterwards hides their
        // lower ends.
        Ellipse(cr, 50 + i * 6, 18 - (i == 0) * 3, 4, 10, 0.6 + i * 0.4);
        Paint(cr, pal::green, 2);
    }
    cairo_move_to(cr, 42, 24);
    cairo_curve_to(cr, 50, 22, 60, 28, 56, 36);
    cairo_line_to(cr, 24, 68);
    cairo_curve_to(cr, 20, 70, 18, 68, 20, 64);
    cairo_close_path(cr);
    Paint(cr, Hex(0xff8a1c));
    for (int i = 0; i < 3; ++i) {
        // The creases step down the slanted body, starting at (44, 34), (37, 42) and (30, 50), and
        // share the one Ink below.
        cairo_move_to(cr, 44 - i * 7, 34 + i * 8);
        cairo_rel_line_to(cr, 6, 2);
    }
    Ink(cr, 1.8, Hex(0xc9601a));
}

void Ball(cairo_t* cr) {
    Circle(cr, 40, 42, 25);
    Paint(cr, pal::white);
    const Rgb bands[3] = {Hex(0xf0404a), Hex(0x3a8ff0), Hex(0xffd23a)};
    cairo_save(cr);
    // The wedges are drawn to radius 30, beyond the ball, and this clip trims them to 24. The
    // restore after the loop must lift the clip before the hub and outline are drawn.
    Circle(cr, 40, 42, 24);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3 - M_PI / 2;
        cairo_move_to(cr, 40, 42);
        cairo_arc(cr, 40, 42, 30, a - 0.45, a + 0.45);
        cairo_close_path(cr);
        Fill(cr, bands[i]);
    }
    cairo_restore(cr);
    Circle(cr, 40, 42, 5);
    Paint(cr, pal::white, 2);
    // The bands have covered the inner part of the first outline, so the rim is stroked again.
    Circle(cr, 40, 42, 25);
    Ink(cr);
    Shine(cr, 30, 30, 6, 3.5);
}

void Car(cairo_t* cr) {
    cairo_move_to(cr, 26, 40);
    cairo_curve_to(cr, 28, 26, 50, 24, 54, 40);
    cairo_close_path(cr);
    Paint(cr, Hex(0xd8f0ff));
    cairo_move_to(cr, 40, 28);
    cairo_line_to(cr, 40, 40);
    Ink(cr, 2.5);
    // Painted after the cabin and window post, the body starts at y = 38 and hides their lower
    // ends at 40. Its bottom edge is y = 56, where the wheels are centred.
    RoundRect(cr, 10, 38, 60, 18, 8);
    Paint(cr, Hex(0x2f7de0));
    Circle(cr, 64, 44, 3);
    Fill(cr, pal::yellow);
    for (double x : {24.0, 56.0}) {
        Circle(cr, x, 56, 8);
        Paint(cr, Hex(0x3b3540));
        Circle(cr, x, 56, 3);
        Fill(cr, pal::grey);
    }
    Shine(cr, 22, 42, 7, 2, 0);
}

void Boat(cairo_t* cr) {
    cairo_move_to(cr, 41, 14);
    cairo_line_to(cr, 41, 52);
    Ink(cr, 3.5);
    cairo_move_to(cr, 44, 16);
    cairo_curve_to(cr, 56, 26, 62, 38, 62, 48);
    cairo_line_to(cr, 44, 48);
    cairo_close_path(cr);
    Paint(cr, Hex(0xff6a5a));
    cairo_move_to(cr, 38, 22);
    cairo_line_to(cr, 38, 48);
    cairo_line_to(cr, 22, 48);
    cairo_close_path(cr);
    Paint(cr, pal::yellow);
    cairo_move_to(cr, 12, 52);
    cairo_line_to(cr, 68, 52);
    cairo_curve_to(cr, 64, 62, 56, 64, 48, 64);
    cairo_line_to(cr, 30, 64);
    cairo_curve_to(cr, 22, 64, 16, 60, 12, 52);
    cairo_close_path(cr);
    Paint(cr, Hex(0x9a5a33));
    cairo_move_to(cr, 8, 70);
    // Each relative curve starts where the last one ended, so four steps of 16 carry the wave from
    // x = 8 to 72 as one open line.
    for (int i = 0; i < 4; ++i)
        cairo_rel_curve_to(cr, 4, -4, 12, -4, 16, 0);
    Ink(cr, 3, Hex(0x3a8ff0));
}

void Balloon(cairo_t* cr) {
    cairo_move_to(cr, 40, 58);
    cairo_curve_to(cr, 34, 64, 46, 68, 40, 76);
    Ink(cr, 1.8);
    cairo_move_to(cr, 40, 54);
    cairo_curve_to(cr, 24, 50, 18, 36, 20, 28);
    cairo_curve_to(cr, 22, 12, 58, 12, 60, 28);
    cairo_curve_to(cr, 62, 36, 56, 50, 40, 54);
    cairo_close_path(cr);
    Paint(cr, Hex(0xb45ae8));
    // The knot covers the join between the balloon's tip at y = 54 and the string's start at 58.
    cairo_move_to(cr, 36, 59);
    cairo_line_to(cr, 44, 59);
    cairo_line_to(cr, 40, 53);
    cairo_close_path(cr);
    Paint(cr, Hex(0xb45ae8), 2);
    Shine(cr, 30, 28, 4, 8, 0.4);
}

// Indexed by the same card number as the faces table in DrawCardFace, so the two must be reordered
// or extended together.
const Rgb kCardRims[8] = {Hex(0xff8f8f), Hex(0xffd35a), Hex(0xff9ac8), Hex(0xffb060),
                          Hex(0x8fc8ff), Hex(0x7fd8a8), Hex(0x9fb8ff), Hex(0xd0a8ff)};

// Adds one jigsaw edge in the local frame (x along the edge, outward towards -y): a knob (+1)
// reaching about 18 pixels out, a socket (-1) as deep, or a flat edge (0). The knob's head is an
// oval a quarter of the side wide on a narrower neck.
void Edge(cairo_t* cr, double length, int tab) {
    // The head's centre lies 9 outside the edge and its half-height is 8.5, so a knob's tip is
    // 17.5 out. The piece bodies below leave room for that.
    const double mid = length / 2, neck = 6, rx = 12, ry = 8.5, centre = 9;
    if (tab != 0) {
        // Where the neck meets the head: the oval's points at x = mid -+ neck.
        const double meet = std::acos(neck / rx);
        cairo_line_to(cr, mid - neck, 0);
        cairo_save(cr);
        cairo_translate(cr, mid, -tab * centre);
        cairo_scale(cr, rx, ry);
        if (tab > 0) {
            // With neck 6 and rx 12, meet is 60 degrees, so the arc sweeps from 120 to 420
            // degrees, round the outer side, and leaves the neck open. cairo_arc itself adds the
            // line from the neck's foot to the arc's start.
            cairo_arc(cr, 0, 0, 1, M_PI - meet, 2 * M_PI + meet);
        } else {
            // The mirror image for a socket: from -120 down to -420 degrees, passing the deepest
            // point inside the body.
            cairo_arc_negative(cr, 0, 0, 1, meet - M_PI, -2 * M_PI - meet);
        }
        cairo_restore(cr);
        cairo_line_to(cr, mid + neck, 0);
    }
    cairo_line_to(cr, length, 0);
}

// A piece whose body is (x0, y0)-(x1, y1) with tabs on the top, right, bottom and left edges.
void PiecePath(cairo_t* cr, double x0, double y0, double x1, double y1, const int tabs[4]) {
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    for (int e = 0; e < 4; ++e) {
        const double len = (e % 2 == 0) ? x1 - x0 : y1 - y0;
        cairo_save(cr);
        cairo_translate(cr, corners[e][0], corners[e][1]);
        // Turning by 90 degrees per edge makes local x follow the outline clockwise and local -y
        // point outwards. Points are transformed as they are added, so restoring the frame does
        // not move them, and each edge begins at the corner where the previous one ended.
        cairo_rotate(cr, e * M_PI / 2);
        Edge(cr, len, tabs[e]);
        cairo_restore(cr);
    }
    cairo_close_path(cr);
}

const Rgb kPieceColours[4] = {Hex(0xff9fc0), Hex(0x8fe0b0), Hex(0x8fc8ff), Hex(0xffe07a)};

} // namespace

// v must be 0 to 7, as it indexes both the rim colours and the faces without a check. The face is
// drawn in an 80 by 80 cell at the current origin.
void DrawCardFace(cairo_t* cr, int v) {
    RoundRect(cr, 2.5, 2.5, 75, 75, 12);
    Paint(cr, pal::cream, 2.5);
    RoundRect(cr, 6.5, 6.5, 67, 67, 9);
    Ink(cr, 3, kCardRims[v]);
    void (*const faces[8])(cairo_t*) = {Apple, Banana, Strawberry, Carrot,
                                        Ball,  Car,    Boat,       Balloon};
    faces[v](cr);
}

void PaintCards(cairo_t* cr) {
    for (int v = 0; v < 8; ++v) {
        cairo_save(cr);
        // Three cells to a row: card 7 lands in column 1, row 2, at (80, 160).
        cairo_translate(cr, 80 * (v % 3), 80 * (v / 3));
        DrawCardFace(cr, v);
        cairo_restore(cr);
    }
}

void DrawFlowerBack(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Petal centres lie 17 from (32, 32) and the long axis points outwards, so petals reach 28
        // from the centre. Their inner ends disappear under the yellow disc.
        Ellipse(cr, 32 + std::cos(a) * 17, 32 + std::sin(a) * 17, 11, 8, a);
        Paint(cr, i % 2 ? Hex(0xff8fc0) : Hex(0xff6fae));
    }
    Circle(cr, 32, 32, 14);
    Paint(cr, pal::yellow);
    Eye(cr, 27, 30, 2.8);
    Eye(cr, 37, 30, 2.8);
    Smile(cr, 32, 36, 8, 3.5);
    Cheeks(cr, 23, 41, 35, 2.3);
}

void PaintFlower(cairo_t* cr) { DrawFlowerBack(cr); }

// shape must be 0 to 3; even shapes are wide and odd ones tall. The piece is drawn relative to the
// current origin, knobs included.
void DrawPuzzlePiece(cairo_t* cr, int shape) {
    // Wide pieces: knobs out left and right, sockets top and bottom; tall pieces the other way.
    static const int wide[4] = {-1, 1, -1, 1};
    static const int tall[4] = {1, -1, 1, -1};
    // Each body is inset by 19 on the knob sides, so the 17.5 knob ends 1.5 from the origin's
    // axis, matching the 1.5 margin on the socket sides.
    static const double bodies[4][4] = {
        {19, 1.5, 118, 96.5}, {1.5, 19, 97.5, 117}, {19, 1.5, 117, 96.5}, {1.5, 19, 96.5, 118}};
    const double* b = bodies[shape];
    PiecePath(cr, b[0], b[1], b[2], b[3], shape % 2 ? tall : wide);
    // Paint, Fill and the strokes below use up the current path, so a copy is kept to rebuild it.
    // It must be appended under the same transform and destroyed at the end.
    cairo_path_t* outline = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    Paint(cr, kPieceColours[shape], 0);
    // A soft bevel inside the edge: light along the top and left, shadow along the bottom and
    // right, fading inwards over a few pixels.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    // Clipping to the piece leaves just the inner half of each bevel stroke visible.
    cairo_clip(cr);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(bevel, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(bevel, 0.55, pal::ink.r, pal::ink.g, pal::ink.b, 0);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, pal::ink.r, pal::ink.g, pal::ink.b, 0.16);
    cairo_set_source(cr, bevel);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The strokes reach 7, 5 and 3 inwards and their translucent layers add up, so the bevel is
    // strongest in the outer 3 and fades in steps.
    for (double width : {14.0, 10.0, 6.0}) {
        cairo_append_path(cr, outline);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_pattern_destroy(bevel);
    RoundRect(cr, b[0] + 9, b[1] + 9, (b[2] - b[0]) * 0.28, 7, 3.5);
    Fill(cr, pal::white, 0.45);
    cairo_restore(cr);
    // The clip is gone by now, so the outline gets its full width on both sides of the edge.
    cairo_append_path(cr, outline);
    Ink(cr);
    cairo_path_destroy(outline);
}

void PaintPuzzles(cairo_t* cr) {
    // Packs the four pieces without overlap: the outlines, knobs included, span 1.5 to 254.5 both
    // ways. Changing a body or the knob size means checking these offsets again.
    static const double origins[4][2] = {{119, 0}, {157, 120}, {0, 158}, {0, 0}};
    for (int s = 0; s < 4; ++s) {
        cairo_save(cr);
        cairo_translate(cr, origins[s][0], origins[s][1]);
        DrawPuzzlePiece(cr, s);
        cairo_restore(cr);
    }
}
