// The five seamless 512 x 512 background tiles: stars, Memory's dots, music notes, slices, clouds.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <cstdint>

using namespace kit;

namespace {

constexpr double kTile = 512;

// A small fixed-seed generator, so every run scatters the same way.
struct Scatter {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }
    // Cell i of an n x n grid over the tile, shifted by up to `jitter` of a cell.
    void Cell(int i, int n, double jitter, double& x, double& y) {
        const double c = kTile / n;
        x = (i % n + 0.5 + Range(-jitter, jitter)) * c + (i / n % 2) * c * 0.5;
        y = (i / n + 0.5 + Range(-jitter, jitter)) * c;
    }
};

// Draws f at (x, y) and at its copies one tile away, so that the picture wraps at its edges.
template <typename F> void Wrapped(cairo_t* cr, double x, double y, double reach, F f) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const double px = x + dx * kTile, py = y + dy * kTile;
            if (px + reach < 0 || py + reach < 0 || px - reach > kTile || py - reach > kTile)
                continue;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            f();
            cairo_restore(cr);
        }
    }
}

void Base(cairo_t* cr, Rgb c) {
    SetColor(cr, c);
    cairo_paint(cr);
}

} // namespace

// A twilight sky, light enough that the plum outline of every figure drawn over it keeps its
// edge (well over 2.5 : 1), with small soft stars that nobody takes for something to press.
void PaintBackStars(cairo_t* cr) {
    Base(cr, Hex(0x3a6cd4));
    Scatter rnd{11};
    // Soft glows of colour at about the sky's own lightness, then dust, then stars.
    const Rgb glows[3] = {Hex(0x4a70d6), Hex(0x3a78cc), Hex(0x5468d2)};
    for (int i = 0; i < 9; ++i) {
        const double x = rnd.Range(0, kTile), y = rnd.Range(0, kTile), r = rnd.Range(60, 120);
        const Rgb c = glows[i % 3];
        Wrapped(cr, x, y, r, [&] {
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
            cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, g);
            Circle(cr, 0, 0, r);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        });
    }
    for (int i = 0; i < 90; ++i) {
        const double x = rnd.Range(0, kTile), y = rnd.Range(0, kTile), r = rnd.Range(0.7, 1.5);
        const double a = rnd.Range(0.35, 0.75);
        Wrapped(cr, x, y, 3, [&] {
            Circle(cr, 0, 0, r);
            Fill(cr, pal::white, a);
        });
    }
    // Sixteen small stars, none wider than 12 pixels, without an outline.
    const Rgb starColours[4] = {Hex(0xfff0a0), Hex(0xffffff), Hex(0xffd6ec), Hex(0xd8f2ff)};
    for (int i = 0; i < 16; ++i) {
        double x, y;
        rnd.Cell(i, 4, 0.3, x, y);
        const double r = rnd.Range(3.5, 5.0), ang = rnd.Range(-0.4, 0.4);
        const Rgb c = starColours[i % 4];
        Wrapped(cr, x, y, r + 2, [&] {
            StarPath(cr, 0, 0, r, r * 0.5, ang);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetColor(cr, c, 0.95);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        });
    }
}

// Soft dots with confetti and small leaves between them, flat and without outlines, and no
// flower anywhere: the flower is the back of the cards the child turns over.
void PaintBackMemory(cairo_t* cr) {
    Base(cr, Hex(0xbfeee0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const double px = x * 64 + (y % 2) * 32, py = y * 64 + 16;
            Wrapped(cr, px, py, 12, [&] {
                Circle(cr, 0, 0, 9);
                Fill(cr, pal::white, 0.45);
            });
        }
    }
    // Halfway between two rows of dots and 16 px off each dot's column, 26 px clear of them.
    Scatter rnd{23};
    const Rgb colours[4] = {Hex(0xff9fc0), Hex(0xffd35a), Hex(0xa8c8ff), Hex(0xd0a8ff)};
    const Rgb leaves[2] = {Hex(0x8fdc8a), Hex(0xb4e86a)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const double px = x * 64 + 16 + (y % 2) * 32, py = y * 64 + 48;
            const double ang = rnd.Range(0, M_PI);
            const bool leaf = (x + y) % 2 == 1;
            const Rgb c = leaf ? leaves[x / 2 % 2] : colours[(x + 3 * y) / 2 % 4];
            Wrapped(cr, px, py, 16, [&] {
                cairo_rotate(cr, ang);
                if (leaf) {
                    // Two arcs meeting at both tips.
                    cairo_move_to(cr, -11, 0);
                    cairo_curve_to(cr, -5, -7, 5, -7, 11, 0);
                    cairo_curve_to(cr, 5, 7, -5, 7, -11, 0);
                    cairo_close_path(cr);
                } else {
                    RoundRect(cr, -10, -3.5, 20, 7, 3.5);
                }
                Fill(cr, c, 0.6);
            });
        }
    }
}

void PaintBackMusic(cairo_t* cr) {
    Base(cr, Hex(0xd9ccff));
    // Soft staff lines every 128 px, five lines each.
    for (int band = 0; band < 4; ++band) {
        for (int l = 0; l < 5; ++l) {
            const double y = band * 128 + 40 + l * 10;
            cairo_rectangle(cr, 0, y, kTile, 2);
        }
    }
    Fill(cr, pal::white, 0.35);
    Scatter rnd{37};
    const Rgb colours[5] = {Hex(0xff6fae), Hex(0x4aa8f0), Hex(0xffb03a), Hex(0x5ac86a),
                            Hex(0x9b6be6)};
    for (int i = 0; i < 16; ++i) {
        double x, y;
        rnd.Cell(i, 4, 0.2, x, y);
        y += 20;
        const double s = rnd.Range(32, 44);
        const double ang = rnd.Range(-0.3, 0.3);
        const bool two = i % 3 == 0;
        const Rgb c = colours[i % 5];
        // Faded and flat behind the animals, which are the ones singing.
        Wrapped(cr, x, y, 48, [&] {
            cairo_rotate(cr, ang);
            NotePath(cr, 0, 0, s, two);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            Fill(cr, c, 0.42);
        });
    }
}

void PaintBackSlice(cairo_t* cr) {
    Base(cr, Hex(0xffd9b3));
    // Diagonal bands of period 64 along both axes, so they meet themselves across the edges.
    for (int k = -8; k < 16; ++k) {
        cairo_move_to(cr, k * 64, 0);
        cairo_line_to(cr, k * 64 + 32, 0);
        cairo_line_to(cr, k * 64 + 32 - kTile, kTile);
        cairo_line_to(cr, k * 64 - kTile, kTile);
        cairo_close_path(cr);
    }
    Fill(cr, Hex(0xffc79a), 0.7);
    Scatter rnd{41};
    const Rgb dots[4] = {Hex(0xff8f8f), Hex(0xffe27a), Hex(0x8fd8ff), Hex(0xb8f08a)};
    for (int i = 0; i < 25; ++i) {
        double x, y;
        rnd.Cell(i, 5, 0.25, x, y);
        const double r = rnd.Range(6, 11);
        const Rgb c = dots[i % 4];
        // Shaded but without an outline, so that no dot looks like a button.
        cairo_push_group(cr);
        Wrapped(cr, x, y, r + 3, [&] {
            Circle(cr, 0, 0, r);
            Paint(cr, c, 0);
        });
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.6);
    }
}

void PaintBackBloc(cairo_t* cr) {
    Base(cr, Hex(0x8fd3ff));
    Scatter rnd{53};
    for (int i = 0; i < 9; ++i) {
        double x, y;
        rnd.Cell(i, 3, 0.15, x, y);
        const double s = rnd.Range(0.8, 1.2);
        Wrapped(cr, x, y, 70 * s, [&] {
            cairo_scale(cr, s, s);
            const double puffs[][3] = {
                {-30, 6, 18}, {-10, -6, 24}, {14, -2, 20}, {32, 8, 15}, {0, 10, 18}};
            // A pale underside instead of an outline: clouds are nothing to click.
            for (const auto& p : puffs)
                Circle(cr, p[0], p[1] + 3, p[2]);
            Fill(cr, Hex(0xc8e9ff));
            for (const auto& p : puffs)
                Circle(cr, p[0], p[1], p[2]);
            Fill(cr, Hex(0xf4fbff));
        });
    }
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.Range(0, kTile), y = rnd.Range(0, kTile), r = rnd.Range(2, 4);
        Wrapped(cr, x, y, 5, [&] {
            Circle(cr, 0, 0, r);
            Fill(cr, pal::white, 0.6);
        });
    }
}
