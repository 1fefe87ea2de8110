// The shared drawing kit: one palette, one outline, the shapes and faces every picture is made of.
#pragma once

#include <cairo.h>
#include <cstdint>

namespace kit {

struct Rgb {
    double r, g, b;
};

// A colour from 0xRRGGBB.
constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
// The colour t of the way from a to b.
Rgb Mix(Rgb a, Rgb b, double t);
// A lighter (t > 0) or darker (t < 0) shade.
Rgb Shade(Rgb c, double t);

// The palette.
namespace pal {
constexpr Rgb ink = Hex(0x3b2a35);
constexpr Rgb white = Hex(0xffffff);
constexpr Rgb cream = Hex(0xfff6e3);
constexpr Rgb black = Hex(0x2e2a33);
constexpr Rgb red = Hex(0xee4b4b);
constexpr Rgb orange = Hex(0xff9a3c);
constexpr Rgb yellow = Hex(0xffd43b);
constexpr Rgb lime = Hex(0x9fdc4a);
constexpr Rgb green = Hex(0x55c25a);
constexpr Rgb darkGreen = Hex(0x2f9a4c);
constexpr Rgb teal = Hex(0x3ec7b6);
constexpr Rgb sky = Hex(0x8fd3ff);
constexpr Rgb blue = Hex(0x4a90e2);
constexpr Rgb navy = Hex(0x2c4a8a);
constexpr Rgb purple = Hex(0x9b6be6);
constexpr Rgb pink = Hex(0xffa6c1);
constexpr Rgb hotPink = Hex(0xff5d9e);
constexpr Rgb brown = Hex(0xa8693a);
constexpr Rgb tan = Hex(0xe0a96d);
constexpr Rgb beige = Hex(0xf6d7a7);
constexpr Rgb grey = Hex(0xa9b3c2);
constexpr Rgb darkGrey = Hex(0x5f6675);
constexpr Rgb blush = Hex(0xff8fa3);
} // namespace pal

constexpr double kLine = 2.5;

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path builders (they add to the current path).
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A closed smooth curve through the points (x0, y0, x1, y1, ...), Catmull-Rom style.
void Blob(cairo_t* cr, const double* xy, int count);

// Fills the current path with a gently shaded colour, then outlines it; clears the path.
void Paint(cairo_t* cr, Rgb fill, double line = kLine);
// Fills the current path flat, no outline; clears the path.
void Fill(cairo_t* cr, Rgb fill, double alpha = 1.0);
// Outlines the current path in ink, the width in device pixels whatever the scale; clears the path.
void Ink(cairo_t* cr, double line = kLine, Rgb colour = pal::ink);

// A big round cartoon eye: dark ball with two highlights.
void Eye(cairo_t* cr, double x, double y, double r);
// A white eye with a dark pupil looking towards (dx, dy).
void WideEye(cairo_t* cr, double x, double y, double r, double dx = 0, double dy = 0);
// A closed happy eye (an arc).
void HappyEye(cairo_t* cr, double x, double y, double r);
// Two pink cheeks.
void Cheeks(cairo_t* cr, double x1, double x2, double y, double r);
// A smiling mouth of width w.
void Smile(cairo_t* cr, double x, double y, double w, double depth);
// An open laughing mouth with a tongue.
void OpenSmile(cairo_t* cr, double x, double y, double w, double h);
// A white shine on a round surface.
void Shine(cairo_t* cr, double x, double y, double rx, double ry, double angle = -0.6);
// A five-pointed star path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double angle = 0);
// A heart path of width w.
void HeartPath(cairo_t* cr, double cx, double cy, double w);
// The path of a music note (a head and its stem; two heads under one beam when doubleNote).
void NotePath(cairo_t* cr, double x, double y, double size, bool doubleNote = false);
// A music note (filled and outlined).
void Note(cairo_t* cr, double x, double y, double size, Rgb colour, bool doubleNote = false);
// A small flower of petals around a centre.
void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, int count = 5,
            Rgb centre = pal::yellow);

} // namespace kit

namespace kit {
// Runs draw(cr) translated to (x, y) and scaled by s.
template <typename F> void At(cairo_t* cr, double x, double y, double s, F draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    draw(cr);
    cairo_restore(cr);
}
// Draws what draw(cr) would paint as a flat silhouette of one colour, same coverage.
template <typename F> void Silhouette(cairo_t* cr, Rgb colour, F draw) {
    cairo_push_group(cr);
    draw(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    SetColor(cr, colour);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
}
// Fills a union of the shapes that shapes() lays down, with one outline round the outside only.
template <typename F> void Merged(cairo_t* cr, Rgb fill, F shapes) {
    shapes();
    Ink(cr, 2 * kLine);
    shapes();
    Paint(cr, fill, 0);
}
} // namespace kit
