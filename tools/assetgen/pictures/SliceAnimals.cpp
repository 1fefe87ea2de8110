// SliceGame's five tall animals (bee, hen, bird, hippo, duck), each filling its 200 x 250 card
// from top to bottom so that every horizontal slice shows a part of it.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <initializer_list>

using namespace kit;

namespace {

// Paints five cards back to front: a gradient over the whole card, then scenery, limbs, body and
// head, and last the border. Later shapes cover the inner ends of earlier ones, so the order of
// calls is the depth order and moving a block changes what hides what. The painters share nothing
// but the cairo context they are given. Many paired parts come from a loop where s is -1 and then
// 1, which mirrors offsets and angles about the centre line x = 100.
void Backdrop(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 250);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // Covers the whole surface whatever was there, so it has to come before any other shape.
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
}

// Fills a strip of ground whose top edge is ten bumps. They start at x = -5 and step 21 each, so
// they end at 205, where the right side goes down. The sides and bottom lie 5 outside the card,
// which keeps their outline out of sight.
void Grass(cairo_t* cr, double y, Rgb c) {
    cairo_move_to(cr, -5, 255);
    cairo_line_to(cr, -5, y);
    // Each curve is relative to the end of the last one. Control points 12 up lift the middle by
    // three quarters of that, so y = 232 peaks at 223.
    for (int i = 0; i < 10; ++i)
        cairo_rel_curve_to(cr, 5, -12, 16, -12, 21, 0);
    cairo_line_to(cr, 205, 255);
    cairo_close_path(cr);
    Paint(cr, c);
}

// The 1.5 inset is half the line width, so the whole 3 unit border stays inside the card. It is
// drawn last to cover shapes that run over the edge.
void Frame(cairo_t* cr) {
    cairo_rectangle(cr, 1.5, 1.5, 197, 247);
    Ink(cr, 3);
}

} // namespace

void PaintSliceBee(cairo_t* cr) {
    Backdrop(cr, Hex(0xe0d2ff), Hex(0xf4eeff));
    Grass(cr, 232, Hex(0x7fd35a));
    Flower(cr, 28, 222, 16, Hex(0xff8fc0));
    Flower(cr, 172, 226, 14, Hex(0xffffff));
    // Antennae.
    for (int s = -1; s <= 1; s += 2) {
        // The lower end at y = 40 is inside the head circle painted later, so the antenna seems to
        // grow from behind it.
        cairo_move_to(cr, 100 + s * 14, 40);
        cairo_curve_to(cr, 100 + s * 18, 24, 100 + s * 30, 14, 100 + s * 40, 14);
        Ink(cr, 3);
        Circle(cr, 100 + s * 40, 14, 7);
        Paint(cr, Hex(0x3b3540));
    }
    // Wings behind the body.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, 100 + s * 58, 120, 34, 24, s * -0.5);
        Paint(cr, Hex(0xf4fbff));
        Ellipse(cr, 100 + s * 52, 150, 22, 16, s * 0.4);
        Paint(cr, Hex(0xf4fbff));
    }
    // Stinger.
    cairo_move_to(cr, 90, 218);
    cairo_line_to(cr, 100, 240);
    cairo_line_to(cr, 110, 218);
    cairo_close_path(cr);
    Paint(cr, Hex(0x3b3540));
    // Striped body.
    Ellipse(cr, 100, 160, 50, 62);
    Paint(cr, pal::yellow);
    cairo_save(cr);
    // The clip is one unit smaller than the body on both radii, so the stripes keep off its rim.
    // It lasts until the restore below; without that the head would be cut off too.
    Ellipse(cr, 100, 160, 49, 61);
    cairo_clip(cr);
    // Bands at 122-138, 158-174 and 194-210 leave yellow gaps of 20. They are wider than the body
    // and the clip trims them.
    for (double y : {122.0, 158.0, 194.0})
        cairo_rectangle(cr, 40, y, 120, 16);
    Fill(cr, Hex(0x3b3540));
    cairo_restore(cr);
    Shine(cr, 76, 130, 10, 18, 0.3);
    // Head.
    Circle(cr, 100, 72, 40);
    Paint(cr, pal::yellow);
    Eye(cr, 84, 68, 9);
    Eye(cr, 116, 68, 9);
    OpenSmile(cr, 100, 86, 20, 8);
    Cheeks(cr, 72, 128, 86, 7);
    Frame(cr);
}

void PaintSliceHen(cairo_t* cr) {
    Backdrop(cr, Hex(0xd9f5b8), Hex(0xf2ffd9));
    Grass(cr, 228, Hex(0x6cc84a));
    // Legs and feet.
    for (int s = -1; s <= 1; s += 2) {
        // The leg is stroked 9 wide and then 4 wide in orange, leaving a rim of 2.5 on both sides.
        // Its top at y = 200 disappears under the body.
        cairo_move_to(cr, 100 + s * 18, 200);
        cairo_line_to(cr, 100 + s * 20, 232);
        Ink(cr, 9);
        cairo_move_to(cr, 100 + s * 18, 200);
        cairo_line_to(cr, 100 + s * 20, 232);
        Ink(cr, 4, pal::orange);
        // Three toes spread from the ankle to x offsets of -10, 0 and 10, gathered in one path for
        // a single stroke.
        for (int t = -1; t <= 1; ++t) {
            cairo_move_to(cr, 100 + s * 20, 232);
            cairo_rel_line_to(cr, t * 10, 8);
        }
        Ink(cr, 4, Hex(0xd9701a));
    }
    // Tail feathers and body.
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, 160, 130 + i * 12, 24, 9, -0.7 + i * 0.35);
        Paint(cr, i == 1 ? Hex(0xc9703a) : Hex(0xe8944a));
    }
    Ellipse(cr, 100, 158, 58, 50);
    Paint(cr, pal::white);
    Ellipse(cr, 112, 160, 30, 20, 0.3);
    Paint(cr, Hex(0xf2ece4));
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 96 + i * 10, 168 - i * 2);
        cairo_rel_curve_to(cr, 6, 6, 14, 6, 18, 0);
    }
    Ink(cr, 1.8);
    // Comb on top.
    Merged(cr, Hex(0xee3b3b), [&] {
        Circle(cr, 86, 30, 12);
        Circle(cr, 100, 22, 14);
        Circle(cr, 114, 30, 12);
    });
    // Head.
    Circle(cr, 100, 76, 42);
    Paint(cr, pal::white);
    Eye(cr, 84, 68, 8);
    Eye(cr, 116, 68, 8);
    Cheeks(cr, 74, 126, 86, 6);
    // Beak and wattle.
    Ellipse(cr, 100, 112, 8, 12);
    Paint(cr, Hex(0xee3b3b));
    cairo_move_to(cr, 88, 88);
    cairo_line_to(cr, 112, 88);
    cairo_line_to(cr, 100, 104);
    cairo_close_path(cr);
    Paint(cr, pal::orange, 2.5);
    Frame(cr);
}

void PaintSliceBird(cairo_t* cr) {
    Backdrop(cr, Hex(0xfff0b0), Hex(0xfff9de));
    Circle(cr, 176, 26, 18);
    Paint(cr, Hex(0xffc93a), 2.5);
    // Branch with leaves.
    cairo_move_to(cr, -5, 214);
    cairo_curve_to(cr, 60, 206, 140, 222, 205, 210);
    Ink(cr, 16);
    cairo_move_to(cr, -5, 214);
    cairo_curve_to(cr, 60, 206, 140, 222, 205, 210);
    Ink(cr, 10, Hex(0x9a6a3a));
    for (double x : {24.0, 168.0}) {
        Ellipse(cr, x, 232, 16, 8, x < 100 ? 0.5 : -0.5);
        Paint(cr, pal::green);
    }
    // Tail and feet on the branch.
    cairo_move_to(cr, 140, 170);
    cairo_line_to(cr, 186, 196);
    cairo_line_to(cr, 176, 206);
    cairo_line_to(cr, 130, 186);
    cairo_close_path(cr);
    Paint(cr, Hex(0x2f6fd0));
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 100 + s * 14, 196);
        cairo_line_to(cr, 100 + s * 14, 212);
        Ink(cr, 4, Hex(0xd9701a));
    }
    // Body with wing and belly.
    Ellipse(cr, 100, 150, 56, 52);
    Paint(cr, Hex(0x4a9af0));
    // Width 0 leaves the belly without an outline. It comes before the wing, which overlaps its
    // right side.
    Ellipse(cr, 94, 164, 34, 32);
    Paint(cr, Hex(0xffe0b0), 0);
    Ellipse(cr, 140, 148, 24, 34, -0.3);
    Paint(cr, Hex(0x2f6fd0));
    // Crest and head.
    Merged(cr, Hex(0x4a9af0), [&] {
        Ellipse(cr, 96, 30, 8, 18, -0.3);
        Ellipse(cr, 110, 34, 7, 15, 0.4);
    });
    Circle(cr, 100, 80, 40);
    Paint(cr, Hex(0x4a9af0));
    Eye(cr, 84, 76, 9);
    Eye(cr, 116, 76, 9);
    Cheeks(cr, 72, 128, 94, 6);
    cairo_move_to(cr, 88, 96);
    cairo_line_to(cr, 112, 96);
    cairo_line_to(cr, 100, 116);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffa52a), 2.5);
    Frame(cr);
}

void PaintSliceHippo(cairo_t* cr) {
    Backdrop(cr, Hex(0xffd6e8), Hex(0xfff0f6));
    const Rgb skin = Hex(0x9f86d6), light = Hex(0xc2aef0);
    // Water at the bottom.
    cairo_rectangle(cr, 0, 222, 200, 30);
    Fill(cr, Hex(0x7fc8ff));
    // Feet.
    for (int s = -1; s <= 1; s += 2) {
        // Subtracting 18 centres the 36 wide foot on its offset: x runs 44-80 on the left and
        // 120-156 on the right.
        RoundRect(cr, 100 + s * 38 - 18, 196, 36, 36, 12);
        Paint(cr, skin);
        for (int t = -1; t <= 1; ++t)
            Circle(cr, 100 + s * 38 + t * 9, 228, 3.5);
        Fill(cr, pal::white);
    }
    // Ten ripples of 20 span the card exactly. They come after the feet so that the water line
    // crosses them.
    cairo_move_to(cr, 0, 232);
    for (int i = 0; i < 10; ++i)
        cairo_rel_curve_to(cr, 5, -6, 15, -6, 20, 0);
    Ink(cr, 3, Hex(0xe6f6ff));
    // Body and belly.
    Ellipse(cr, 100, 170, 64, 48);
    Paint(cr, skin);
    Ellipse(cr, 100, 178, 36, 30);
    Paint(cr, light, 0);
    // Ears and head.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, 100 + s * 34, 22, 11, 13);
        Paint(cr, skin);
        Ellipse(cr, 100 + s * 34, 23, 5, 7);
        Fill(cr, Hex(0xff9fbf));
    }
    Ellipse(cr, 100, 56, 44, 34);
    Paint(cr, skin);
    Eye(cr, 82, 50, 8);
    Eye(cr, 118, 50, 8);
    // Big snout with nostrils and teeth.
    Ellipse(cr, 100, 104, 62, 36);
    Paint(cr, light);
    Ellipse(cr, 80, 92, 6, 8);
    Ellipse(cr, 120, 92, 6, 8);
    Fill(cr, Hex(0x4a3a6a));
    cairo_move_to(cr, 64, 112);
    cairo_curve_to(cr, 80, 126, 120, 126, 136, 112);
    Ink(cr, 3);
    // The teeth come after the mouth line, so they cover it where they cross.
    RoundRect(cr, 82, 117, 10, 10, 2);
    RoundRect(cr, 108, 117, 10, 10, 2);
    Paint(cr, pal::white, 2);
    Cheeks(cr, 52, 148, 108, 8);
    Frame(cr);
}

void PaintSliceDuck(cairo_t* cr) {
    Backdrop(cr, Hex(0xc8ecff), Hex(0x8fd3ff));
    const Rgb feathers = Hex(0xffd93a);
    // Water waves at the bottom.
    cairo_move_to(cr, -5, 255);
    // Seven waves of 30 lead from -5 to 205, just past both sides of the card.
    cairo_line_to(cr, -5, 208);
    for (int i = 0; i < 7; ++i)
        cairo_rel_curve_to(cr, 10, -10, 20, -10, 30, 0);
    cairo_line_to(cr, 205, 255);
    cairo_close_path(cr);
    Paint(cr, Hex(0x3aa6f0));
    cairo_move_to(cr, 10, 236);
    for (int i = 0; i < 6; ++i)
        cairo_rel_curve_to(cr, 8, -8, 22, -8, 30, 0);
    Ink(cr, 3, Hex(0xbfe8ff));
    // Neck, body with wing and tail, floating.
    RoundRect(cr, 62, 104, 50, 44, 18);
    Paint(cr, feathers);
    cairo_move_to(cr, 24, 170);
    cairo_curve_to(cr, 24, 120, 120, 118, 160, 140);
    cairo_line_to(cr, 190, 120);
    cairo_curve_to(cr, 196, 160, 180, 214, 110, 216);
    cairo_curve_to(cr, 50, 216, 24, 200, 24, 170);
    cairo_close_path(cr);
    Paint(cr, feathers);
    // Wing, feathers pointing back.
    cairo_move_to(cr, 84, 166);
    cairo_curve_to(cr, 90, 140, 140, 140, 164, 158);
    cairo_curve_to(cr, 156, 162, 158, 168, 150, 170);
    cairo_curve_to(cr, 146, 176, 140, 176, 134, 180);
    cairo_curve_to(cr, 120, 194, 90, 192, 84, 166);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffc21a));
    // The head with its bill.
    Circle(cr, 86, 78, 46);
    Paint(cr, feathers);
    // Unlike the hen's comb and the bird's crest, these tufts are painted after the head and lie
    // on top of it.
    Merged(cr, feathers, [&] {
        Ellipse(cr, 80, 30, 5, 12, -0.3);
        Ellipse(cr, 92, 28, 5, 13, 0.3);
    });
    Eye(cr, 70, 68, 9);
    Eye(cr, 104, 68, 9);
    Cheeks(cr, 58, 118, 88, 6);
    cairo_move_to(cr, 60, 96);
    cairo_curve_to(cr, 70, 86, 110, 86, 122, 96);
    cairo_curve_to(cr, 114, 112, 70, 114, 60, 96);
    cairo_close_path(cr);
    Paint(cr, Hex(0xff8a1c));
    cairo_move_to(cr, 64, 98);
    cairo_curve_to(cr, 80, 102, 100, 102, 118, 97);
    Ink(cr, 2);
    Frame(cr);
}
