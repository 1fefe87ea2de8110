// The shared drawing kit: one palette, one outline, the shapes and faces every picture is made of.
#include "Kit.h"

#include <algorithm>
#include <cmath>

namespace kit {

// Draws on a cairo context in two steps: path builders such as Circle, Blob and StarPath append
// outlines to the context's current path, then Paint, Fill or Ink colours that path and clears it.
// The faces, notes and flowers are short sequences of those two steps. The current path is state
// shared by every function here, so anything left unpainted joins the next shape. Paint hands over
// to Ink for its outline, which is why its own fill must keep the path alive.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Darkening heads for the palette's ink, not pure black: t = -0.13 moves c 13% of the way to ink.
Rgb Shade(Rgb c, double t) { return t >= 0 ? Mix(c, pal::white, t) : Mix(c, pal::ink, -t); }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would join the previous point to this circle with a
    // straight line. Cheeks relies on this to lay two ellipses in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    // A unit circle is added under a scaled matrix. Its points are transformed as they are added,
    // and cairo_restore does not touch the path, so the ellipse outlives the restore. Both radii
    // must be non-zero, as a zero scale puts the context in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 20 x 40 box with r = 14 gets a radius of 10.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Only the corners are drawn; cairo_arc itself adds the straight side from the previous
    // corner's end.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Blob(cairo_t* cr, const double* xy, int count) {
    // Adding count before the modulo wraps the index -1 as well: with 8 points, -1 gives 7 and 9
    // gives 1. count must be above zero.
    auto px = [&](int i) { return xy[2 * ((i + count) % count)]; };
    auto py = [&](int i) { return xy[2 * ((i + count) % count) + 1]; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0), py(0));
    for (int i = 0; i < count; ++i) {
        // The tangent at a point is half the vector between its neighbours, and a Bezier handle is
        // a third of the tangent, hence the 6.
        const double c1x = px(i) + (px(i + 1) - px(i - 1)) / 6;
        const double c1y = py(i) + (py(i + 1) - py(i - 1)) / 6;
        const double c2x = px(i + 1) - (px(i + 2) - px(i)) / 6;
        const double c2y = py(i + 1) - (py(i + 2) - py(i)) / 6;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
    }
    cairo_close_path(cr);
}

void Paint(cairo_t* cr, Rgb fill, double line) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    // The light sits up and to the left of the middle. A 100 x 50 shape at the origin gets its
    // centre at (38, 15) and a radius of 86; the + 1 keeps the radius above zero for an empty
    // path.
    cairo_pattern_t* g = cairo_pattern_create_radial(x0 + 0.38 * w, y0 + 0.3 * h, 0, x0 + 0.38 * w,
                                                     y0 + 0.3 * h, 0.85 * std::max(w, h) + 1);
    const Rgb hi = Shade(fill, 0.18), lo = Shade(fill, -0.13);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // With line at 0 nothing strokes the preserved path, so it is dropped explicitly; Merged uses
    // this case.
    if (line > 0)
        Ink(cr, line);
    else
        cairo_new_path(cr);
}

void Fill(cairo_t* cr, Rgb fill, double alpha) {
    SetColor(cr, fill, alpha);
    cairo_fill(cr);
}

void Ink(cairo_t* cr, double line, Rgb colour) {
    cairo_save(cr);
    // The path is already held in device space, so resetting the matrix changes only the pen: a
    // 2.5 line stays 2.5 pixels under a 0.5 scale.
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Eye(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r * 0.82, r);
    Fill(cr, pal::black);
    Circle(cr, x - r * 0.28, y - r * 0.38, r * 0.34);
    Fill(cr, pal::white);
    Circle(cr, x + r * 0.3, y + r * 0.35, r * 0.15);
    Fill(cr, pal::white);
}

void WideEye(cairo_t* cr, double x, double y, double r, double dx, double dy) {
    Ellipse(cr, x, y, r * 0.9, r);
    Paint(cr, pal::white, 2);
    const double pr = r * 0.55;
    Eye(cr, x + dx * r * 0.3, y + dy * r * 0.3 + r * 0.1, pr);
}

void HappyEye(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    // With y pointing down, 1.15 to 1.85 pi passes over the top, so the arc bulges upwards.
    cairo_arc(cr, x, y + r * 0.4, r, M_PI * 1.15, M_PI * 1.85);
    Ink(cr, 3);
}

void Cheeks(cairo_t* cr, double x1, double x2, double y, double r) {
    Ellipse(cr, x1, y, r, r * 0.7);
    Ellipse(cr, x2, y, r, r * 0.7);
    Fill(cr, pal::blush, 0.7);
}

void Smile(cairo_t* cr, double x, double y, double w, double depth) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    // The curve dips to three quarters of depth: a depth of 8 lowers the middle by 6.
    cairo_curve_to(cr, x - w / 4, y + depth, x + w / 4, y + depth, x + w / 2, y);
    Ink(cr, 2.2);
}

void OpenSmile(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + h * 1.3, x + w / 2, y + h * 1.3, x + w / 2, y);
    cairo_close_path(cr);
    cairo_save(cr);
    SetColor(cr, Hex(0x8a2a3a));
    cairo_fill_preserve(cr);
    cairo_clip_preserve(cr);
    Ellipse(cr, x, y + h * 1.05, w * 0.3, h * 0.45);
    SetColor(cr, Hex(0xff7a8a));
    cairo_fill(cr);
    cairo_restore(cr);
    Ink(cr, 2.2);
}

void Shine(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    Ellipse(cr, x, y, rx, ry, angle);
    Fill(cr, pal::white, 0.55);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double angle) {
    double pts[20];
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between outer and inner; the quarter turn back
        // puts the first tip straight up when angle is 0.
        const double a = angle - M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        pts[2 * i] = cx + r * std::cos(a);
        pts[2 * i + 1] = cy + r * std::sin(a);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0], pts[1]);
    for (int i = 1; i < 10; ++i)
        cairo_line_to(cr, pts[2 * i], pts[2 * i + 1]);
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double w) {
    const double s = w / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 1.0, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void NotePath(cairo_t* cr, double x, double y, double size, bool doubleNote) {
    const double hx = size * 0.32, hy = size * 0.24;
    auto stemHead = [&](double nx) {
        Ellipse(cr, nx, y, hx, hy, -0.4);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, nx + hx * 0.7, y - size, size * 0.12, size);
    };
    if (doubleNote) {
        stemHead(x);
        stemHead(x + size * 0.7);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x + hx * 0.7, y - size);
        // The beam runs from the left stem's outer edge to the right stem's outer edge, so both
        // ends must follow the stem offsets in stemHead.
        cairo_line_to(cr, x + size * 0.7 + hx * 0.7 + size * 0.12, y - size);
        cairo_line_to(cr, x + size * 0.7 + hx * 0.7 + size * 0.12, y - size * 0.75);
        cairo_line_to(cr, x + hx * 0.7, y - size * 0.75);
        cairo_close_path(cr);
    } else {
        stemHead(x);
        cairo_new_sub_path(cr);
        const double sx = x + hx * 0.7 + size * 0.12;
        cairo_move_to(cr, sx, y - size);
        cairo_curve_to(cr, sx + size * 0.1, y - size * 0.7, sx + size * 0.45, y - size * 0.7,
                       sx + size * 0.3, y - size * 0.35);
        cairo_curve_to(cr, sx + size * 0.3, y - size * 0.6, sx + size * 0.1, y - size * 0.65, sx,
                       y - size * 0.72);
        cairo_close_path(cr);
    }
}

void Note(cairo_t* cr, double x, double y, double size, Rgb colour, bool doubleNote) {
    NotePath(cr, x, y, size, doubleNote);
    // Head, stem and beam overlap; the winding rule fills the overlaps, where even-odd would leave
    // holes. The rule stays set on the context afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, colour);
    cairo_fill_preserve(cr);
    Ink(cr, 2);
}

void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, int count, Rgb centre) {
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count - M_PI / 2;
        Ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5, r * 0.36, a);
        Paint(cr, petals, 2);
    }
    // Painted last to cover the petals' inner ends, which start 0.05 r from the middle.
    Circle(cr, cx, cy, r * 0.36);
    Paint(cr, centre, 2);
}

} // namespace kit
