// BlocGame's 35 animals, each a face (or a whole small creature) on a rounded tile of its own.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>
#include <initializer_list>

using namespace kit;

namespace {

// Mirrors two eyes about cx, dx being half the distance between them. The default 41 is the middle
// of the 82 wide cell every animal is drawn in, so Eyes(cr, 41, 8, 4.5) puts them at x = 33 and x
// = 49. Call it after the fur or patches that lie under the eyes.
void Eyes(cairo_t* cr, double y, double dx, double r, double cx = 41) {
    Eye(cr, cx - dx, y, r);
    Eye(cr, cx + dx, y, r);
}

// The loop runs for s = -1 and s = 1 only, which mirrors the ear about x = 41. Callers draw the
// ears before the head, so the head covers the part of each disc that reaches into it.
void RoundEars(cairo_t* cr, double y, double dx, double r, Rgb outer, Rgb inner) {
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, 41 + s * dx, y, r);
        Paint(cr, outer);
        Circle(cr, 41 + s * dx, y, r * 0.55);
        Fill(cr, inner);
    }
}

// Ears with a rounded tip, h high and 2 * w wide at baseY. A positive lean moves the tips outwards
// by lean * h. For the fox (baseY 30, dx 17, h 22, w 10, lean 0.2) the right ear stands on x = 48
// to 68 and its tip is at (62.4, 8). The head has to be drawn afterwards to hide the flat base.
void PointEars(cairo_t* cr, double baseY, double dx, double h, double w, Rgb outer, Rgb inner,
               double lean = 0.25) {
    for (int s = -1; s <= 1; s += 2) {
        const double bx = 41 + s * dx;
        cairo_move_to(cr, bx - w, baseY);
        // The last control point is level with the tip, and so is the first one of the next curve,
        // so both sides run into the tip horizontally and it comes out round instead of sharp.
        cairo_curve_to(cr, bx - w * 0.8, baseY - h * 0.6, bx + s * lean * h - w * 0.2, baseY - h,
                       bx + s * lean * h, baseY - h);
        cairo_curve_to(cr, bx + s * lean * h + w * 0.2, baseY - h, bx + w * 0.8, baseY - h * 0.6,
                       bx + w, baseY);
        cairo_close_path(cr);
        Paint(cr, outer);
        // The inner ear is a plain triangle of half the width. It starts 2 above the base and its
        // tip goes 72% of the way up with 75% of the lean, which keeps it inside the outer shape.
        cairo_move_to(cr, bx - w * 0.5, baseY - 2);
        cairo_line_to(cr, bx + s * lean * h * 0.75, baseY - h * 0.72);
        cairo_line_to(cr, bx + w * 0.5, baseY - 2);
        cairo_close_path(cr);
        Fill(cr, inner);
    }
}

// Most of the nose lies above y: the curves reach about 0.49 * w above it and 0.08 * w below. With
// y = 52 and w = 8 it covers roughly y = 48.1 to 52.6, so a mouth line can start just under y.
void Nose(cairo_t* cr, double x, double y, double w, Rgb c = pal::black) {
    cairo_move_to(cr, x - w / 2, y - w * 0.3);
    cairo_curve_to(cr, x - w / 2, y - w * 0.55, x + w / 2, y - w * 0.55, x + w / 2, y - w * 0.3);
    cairo_curve_to(cr, x + w * 0.3, y + w * 0.2, x - w * 0.3, y + w * 0.2, x - w / 2, y - w * 0.3);
    cairo_close_path(cr);
    Paint(cr, c, 2);
}

// Three whiskers a side, fanned out because their ends are 3 apart near the face and 5 apart at
// the tips. For the cat (y 54, from 12, len 14) the right ones run from x = 53 to x = 67 and end
// at y = 49, 54 and 59.
void Whiskers(cairo_t* cr, double y, double from, double len) {
    for (int s = -1; s <= 1; s += 2) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 41 + s * from, y + i * 3);
            cairo_line_to(cr, 41 + s * (from + len), y + i * 5);
        }
    }
    // One stroke serves all six lines, as every move_to above began a separate piece of the same
    // path.
    Ink(cr, 1.3);
}

void Lion(cairo_t* cr) {
    Merged(cr, Hex(0xd9762b), [&] {
        // Twelve discs stand 30 degrees apart on a circle of radius 24. Neighbours are about 12.4
        // apart with a radius of 11, so they overlap into a closed ring. The ring leaves a hole in
        // the middle, which the face of radius 21 covers.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            Circle(cr, 41 + std::cos(a) * 24, 45 + std::sin(a) * 24, 11);
        }
    });
    RoundEars(cr, 27, 16, 6, pal::yellow, Hex(0xf2a33a));
    Circle(cr, 41, 46, 21);
    Paint(cr, pal::yellow);
    Eyes(cr, 41, 8, 4.5);
    Ellipse(cr, 41, 55, 10, 7);
    Paint(cr, pal::cream, 2);
    Nose(cr, 41, 52, 8, Hex(0x8a4a2a));
    Smile(cr, 41, 58, 8, 3);
    Cheeks(cr, 28, 54, 51, 3.5);
}

void Frog(cairo_t* cr) {
    // The two eye bumps belong to the same merged shape as the wide head. The lambda only adds
    // shapes; giving them their colour is left to Merged.
    Merged(cr, Hex(0x6cc84a), [&] {
        Ellipse(cr, 41, 52, 31, 21);
        Circle(cr, 26, 30, 12);
        Circle(cr, 56, 30, 12);
    });
    WideEye(cr, 26, 29, 8.5, 0.2, 0.2);
    WideEye(cr, 56, 29, 8.5, -0.2, 0.2);
    Smile(cr, 41, 55, 34, 10);
    Cheeks(cr, 18, 64, 56, 4);
}

void Elephant(cairo_t* cr) {
    const Rgb skin = Hex(0x8fa6c9);
    // Both ears come before the head, whose ellipse then hides their inner edges.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, 41 + s * 24, 42, 15, 20, s * 0.2);
        Paint(cr, skin);
        Ellipse(cr, 41 + s * 25, 43, 9, 13, s * 0.2);
        Fill(cr, Hex(0xf5b3c8));
    }
    Ellipse(cr, 41, 40, 20, 19);
    Paint(cr, skin);
    // The trunk starts at y = 48, inside the head, and curls to the right at its foot. It is
    // painted after the head in the same skin colour, so its outline is what sets it off from the
    // face.
    cairo_move_to(cr, 34, 48);
    cairo_curve_to(cr, 33, 62, 36, 72, 46, 72);
    cairo_curve_to(cr, 52, 72, 54, 66, 51, 64);
    cairo_curve_to(cr, 46, 66, 45, 62, 47, 48);
    cairo_close_path(cr);
    Paint(cr, skin);
    Eyes(cr, 37, 9, 4.5);
    Cheeks(cr, 27, 55, 47, 3.5);
}

void Pig(cairo_t* cr) {
    const Rgb skin = Hex(0xffafc3);
    PointEars(cr, 28, 18, 16, 9, Hex(0xff8fae), Hex(0xff6f97), 0.15);
    Ellipse(cr, 41, 45, 28, 25);
    Paint(cr, skin);
    Ellipse(cr, 41, 52, 13, 9);
    Paint(cr, Hex(0xff8fae));
    // Both nostrils are collected in one path and coloured by a single Fill.
    Ellipse(cr, 36.5, 52, 2.5, 3.5);
    Ellipse(cr, 45.5, 52, 2.5, 3.5);
    Fill(cr, Hex(0x8a3a55));
    Eyes(cr, 38, 11, 4.5);
    Cheeks(cr, 22, 60, 50, 4);
    Smile(cr, 41, 63, 8, 3);
}

void Penguin(cairo_t* cr) {
    Ellipse(cr, 41, 45, 28, 28);
    Paint(cr, Hex(0x2e3440));
    // Pairs of x and y, mirrored about x = 41. The first point (41, 36) lies lower than its
    // neighbours at y = 26, which gives the white mask its dip between the eyes. The count passed
    // to Blob is the number of pairs, so it has to change with the list: 16 numbers, 8 points.
    const double mask[] = {41, 36, 52, 26, 64, 38, 60, 58, 41, 68, 22, 58, 18, 38, 30, 26};
    Blob(cr, mask, 8);
    Paint(cr, pal::white, 0);
    Eyes(cr, 41, 10, 4.5);
    cairo_move_to(cr, 34, 51);
    cairo_curve_to(cr, 38, 47, 44, 47, 48, 51);
    cairo_curve_to(cr, 45, 57, 37, 57, 34, 51);
    cairo_close_path(cr);
    Paint(cr, pal::orange, 2);
    Cheeks(cr, 27, 55, 52, 3.5);
}

void Fox(cairo_t* cr) {
    const Rgb fur = Hex(0xf57f2a);
    PointEars(cr, 30, 17, 22, 10, fur, Hex(0x3b2a35), 0.2);
    cairo_move_to(cr, 13, 36);
    cairo_curve_to(cr, 14, 20, 68, 20, 69, 36);
    cairo_curve_to(cr, 70, 50, 52, 70, 41, 70);
    cairo_curve_to(cr, 30, 70, 12, 50, 13, 36);
    cairo_close_path(cr);
    Paint(cr, fur);
    // The white cheeks share the lower edge of the head down to the chin at (41, 70) and have no
    // outline of their own, so they run over the inner side of the head's outline.
    cairo_move_to(cr, 14, 42);
    cairo_curve_to(cr, 26, 44, 36, 50, 41, 56);
    cairo_curve_to(cr, 46, 50, 56, 44, 68, 42);
    cairo_curve_to(cr, 62, 56, 50, 70, 41, 70);
    cairo_curve_to(cr, 32, 70, 20, 56, 14, 42);
    cairo_close_path(cr);
    Paint(cr, pal::white, 0);
    // The head's path once more, this time only inked, to bring back the outline the white has
    // covered. These coordinates must stay the same as those of the orange head above.
    cairo_move_to(cr, 13, 36);
    cairo_curve_to(cr, 14, 20, 68, 20, 69, 36);
    cairo_curve_to(cr, 70, 50, 52, 70, 41, 70);
    cairo_curve_to(cr, 30, 70, 12, 50, 13, 36);
    cairo_close_path(cr);
    Ink(cr);
    Eyes(cr, 40, 11, 4.5);
    Nose(cr, 41, 64, 8);
}

void Owl(cairo_t* cr) {
    const Rgb feathers = Hex(0x9c6b43);
    // The tufts are not separate ears but the corners at (16, 20) and (66, 20) of the body's own
    // path, with the crown 8 lower between them.
    cairo_move_to(cr, 16, 20);
    cairo_line_to(cr, 30, 28);
    cairo_line_to(cr, 52, 28);
    cairo_line_to(cr, 66, 20);
    cairo_curve_to(cr, 74, 40, 72, 74, 41, 74);
    cairo_curve_to(cr, 10, 74, 8, 40, 16, 20);
    cairo_close_path(cr);
    Paint(cr, feathers);
    Ellipse(cr, 41, 60, 15, 12);
    Paint(cr, Hex(0xe8c9a0), 0);
    // Breast feathers at x = 34, 41 and 48, the middle one 4 lower because i % 2 is 1 there. The
    // curve is relative to the move_to before it, so moving the start moves the whole mark.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 34 + i * 7, 58 + (i % 2) * 4);
        cairo_rel_curve_to(cr, 1.5, 2, 3.5, 2, 5, 0);
    }
    Ink(cr, 1.5);
    // The eye discs are centred at x = 29 and x = 53 with radius 11, which leaves a gap of 2
    // between them. The beak is painted last and hangs over the lower end of that gap.
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, 41 + s * 12, 40, 11);
        Paint(cr, Hex(0xfff3c4));
        Eye(cr, 41 + s * 12, 40, 6);
    }
    cairo_move_to(cr, 37, 47);
    cairo_line_to(cr, 45, 47);
    cairo_line_to(cr, 41, 55);
    cairo_close_path(cr);
    Paint(cr, pal::orange, 2);
}

void Cow(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        // Ear and horn of one side are turned with opposite signs, so the two spread apart instead
        // of lying parallel.
        Ellipse(cr, 41 + s * 28, 34, 10, 5, s * 0.35);
        Paint(cr, pal::white);
        Ellipse(cr, 41 + s * 15, 18, 4, 7, s * -0.4);
        Paint(cr, Hex(0xf4e3b8), 2);
    }
    Ellipse(cr, 41, 42, 22, 24);
    Paint(cr, pal::white);
    // The patch is clipped to an ellipse 1 smaller than the head all round, which lets it follow
    // the edge of the face without covering the outline. The restore ends the clip; without it the
    // muzzle and eyes would be cut off as well.
    cairo_save(cr);
    Ellipse(cr, 41, 42, 21, 23);
    cairo_clip(cr);
    Ellipse(cr, 28, 30, 10, 11, 0.3);
    Fill(cr, Hex(0x3d3640));
    cairo_restore(cr);
    Ellipse(cr, 41, 58, 19, 12);
    Paint(cr, Hex(0xffb6c6));
    Ellipse(cr, 34, 57, 2.5, 3.5);
    Ellipse(cr, 48, 57, 2.5, 3.5);
    Fill(cr, Hex(0x8a3a55));
    Eyes(cr, 38, 9, 4.5);
}

void Panda(cairo_t* cr) {
    // The same dark colour is passed twice, so the inner disc does not show and the ears look
    // plain.
    RoundEars(cr, 22, 19, 9, Hex(0x2e2a33), Hex(0x2e2a33));
    Ellipse(cr, 41, 45, 28, 25);
    Paint(cr, pal::white);
    Ellipse(cr, 30, 42, 8, 10, 0.5);
    Ellipse(cr, 52, 42, 8, 10, -0.5);
    Fill(cr, Hex(0x2e2a33));
    // These eyes are built by hand: a white disc first, to stand out from the dark patch, then a
    // pupil on it. The pupils sit 0.5 lower and 0.5 nearer the middle than the whites (30.5 to 31
    // and 51.5 to 51), so the panda looks slightly inwards.
    Circle(cr, 30.5, 41.5, 3.2);
    Circle(cr, 51.5, 41.5, 3.2);
    Fill(cr, pal::white);
    Circle(cr, 31, 42, 2);
    Circle(cr, 51, 42, 2);
    Fill(cr, pal::black);
    Nose(cr, 41, 55, 8);
    Smile(cr, 41, 59, 8, 3);
    Cheeks(cr, 24, 58, 55, 3.5);
}

void Monkey(cairo_t* cr) {
    const Rgb fur = Hex(0x8b5a3c), face = Hex(0xf2c79a);
    // The ears are centred 27 from the middle and the head has a radius of 26, so about half of
    // each ear shows beside it.
    RoundEars(cr, 42, 27, 9, fur, face);
    Circle(cr, 41, 43, 26);
    Paint(cr, fur);
    // Nine points, mirrored about x = 41. The first one at y = 34, between neighbours at y = 27,
    // makes the notch over the nose; the 9 given to Blob must match the list.
    const double mask[] = {41, 34, 50, 27, 60, 34, 60, 52, 50, 66, 32, 66, 22, 52, 22, 34, 32, 27};
    Blob(cr, mask, 9);
    Paint(cr, face, 0);
    Eyes(cr, 38, 8, 4.5);
    Ellipse(cr, 41, 55, 12, 8);
    Paint(cr, Hex(0xf7d9b5), 2);
    Circle(cr, 38, 51, 1.3);
    Circle(cr, 44, 51, 1.3);
    Fill(cr, pal::ink);
    Smile(cr, 41, 57, 12, 4);
}

void Rabbit(cairo_t* cr) {
    const Rgb fur = Hex(0xf3eef3);
    for (int s = -1; s <= 1; s += 2) {
        // The ears reach up to about y = 1, and PaintBlocAnimals clips the cell at y = 0, so there
        // is no room to make them longer or move them up.
        Ellipse(cr, 41 + s * 10, 18, 7, 17, s * 0.15);
        Paint(cr, fur);
        Ellipse(cr, 41 + s * 10, 19, 3.5, 12, s * 0.15);
        Fill(cr, Hex(0xffa6c1));
    }
    Ellipse(cr, 41, 52, 24, 21);
    Paint(cr, fur);
    Eyes(cr, 47, 9, 4.3);
    RoundRect(cr, 37.5, 60, 7, 7, 1.5);
    Paint(cr, pal::white, 1.8);
    // Splits the block into two teeth: it spans x = 37.5 to 44.5, so its middle is 41.
    cairo_move_to(cr, 41, 60);
    cairo_line_to(cr, 41, 67);
    Ink(cr, 1.3);
    Nose(cr, 41, 57, 6, Hex(0xff7aa0));
    Cheeks(cr, 26, 56, 56, 4);
}

void Chick(cairo_t* cr) {
    const Rgb down = Hex(0xffe14d);
    // The two crest feathers are merged with the body, while the wings below are painted
    // separately so that they keep their own outline and darker yellow.
    Merged(cr, down, [&] {
        Circle(cr, 41, 46, 25);
        Ellipse(cr, 38, 20, 3, 6, -0.4);
        Ellipse(cr, 44, 19, 3, 7, 0.3);
    });
    Ellipse(cr, 17, 52, 6, 10, 0.5);
    Paint(cr, Hex(0xffd21f));
    Ellipse(cr, 65, 52, 6, 10, -0.5);
    Paint(cr, Hex(0xffd21f));
    Eyes(cr, 41, 9, 4.5);
    cairo_move_to(cr, 35, 50);
    cairo_line_to(cr, 47, 50);
    cairo_line_to(cr, 41, 58);
    cairo_close_path(cr);
    Paint(cr, pal::orange, 2);
    Cheeks(cr, 27, 55, 52, 3.5);
}

void Tiger(cairo_t* cr) {
    const Rgb fur = Hex(0xff8a1f);
    RoundEars(cr, 24, 19, 8, fur, pal::cream);
    Ellipse(cr, 41, 45, 28, 25);
    Paint(cr, fur);
    // The stripes are clipped to an ellipse 1 smaller than the head, so they end at its edge and
    // leave the outline free.
    cairo_save(cr);
    Ellipse(cr, 41, 45, 27, 24);
    cairo_clip(cr);
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 0; i < 3; ++i) {
            // Wedges pointing inwards, 8 apart. Their wide ends at 28 from the middle lie outside
            // the clip, which therefore trims them to the curve of the head. All six and the one
            // on the forehead gather in one path for the Fill below.
            cairo_move_to(cr, 41 + s * 28, 38 + i * 8);
            cairo_line_to(cr, 41 + s * 18, 40 + i * 8);
            cairo_line_to(cr, 41 + s * 28, 43 + i * 8);
            cairo_close_path(cr);
        }
    }
    cairo_move_to(cr, 36, 20);
    cairo_line_to(cr, 41, 30);
    cairo_line_to(cr, 46, 20);
    cairo_close_path(cr);
    Fill(cr, Hex(0x2e2a33));
    cairo_restore(cr);
    Ellipse(cr, 34, 56, 9, 7);
    Ellipse(cr, 48, 56, 9, 7);
    Fill(cr, pal::white);
    Eyes(cr, 40, 10, 4.5);
    Nose(cr, 41, 53, 7, Hex(0xe05a7a));
    Smile(cr, 41, 59, 8, 3);
}

void Koala(cairo_t* cr) {
    const Rgb fur = Hex(0x9aa3b3);
    RoundEars(cr, 30, 25, 13, fur, Hex(0xf1eef4));
    Ellipse(cr, 41, 46, 24, 23);
    Paint(cr, fur);
    Eyes(cr, 40, 11, 4);
    Ellipse(cr, 41, 51, 7, 10);
    Paint(cr, Hex(0x3b3540), 2);
    Shine(cr, 39, 46, 2, 3, 0);
    Smile(cr, 41, 63, 8, 3);
    Cheeks(cr, 25, 57, 53, 3.5);
}

void Bear(cairo_t* cr) {
    const Rgb fur = Hex(0xa86a3d);
    RoundEars(cr, 23, 19, 9, fur, Hex(0xe8b78a));
    Ellipse(cr, 41, 46, 27, 25);
    Paint(cr, fur);
    Ellipse(cr, 41, 56, 12, 9);
    Paint(cr, Hex(0xe8b78a), 2);
    Nose(cr, 41, 53, 8);
    // Joins the nose, which ends just above y = 54, to the mouth at y = 59.
    cairo_move_to(cr, 41, 54);
    cairo_line_to(cr, 41, 59);
    Ink(cr, 1.5);
    Smile(cr, 41, 59, 9, 3);
    Eyes(cr, 41, 10, 4.5);
}

void Cat(cairo_t* cr) {
    const Rgb fur = Hex(0xf8e6cf), patch = Hex(0xf0a150);
    PointEars(cr, 34, 16, 20, 10, fur, Hex(0xffa6c1), 0.1);
    Ellipse(cr, 41, 48, 27, 23);
    Paint(cr, fur);
    // The patch is centred near the upper right edge of the head and reaches past it to x = 71, so
    // the clip is what gives it the shape of the head there.
    cairo_save(cr);
    Ellipse(cr, 41, 48, 26, 22);
    cairo_clip(cr);
    Ellipse(cr, 58, 36, 13, 12);
    Fill(cr, patch);
    cairo_restore(cr);
    Eyes(cr, 44, 10, 4.5);
    Nose(cr, 41, 53, 5, Hex(0xff7aa0));
    // The two curves meet at (41, 56), and the sharp point there makes the double curve of a cat's
    // mouth under the nose.
    cairo_move_to(cr, 36, 57);
    cairo_curve_to(cr, 38, 60, 41, 59, 41, 56);
    cairo_curve_to(cr, 41, 59, 44, 60, 46, 57);
    Ink(cr, 1.8);
    Whiskers(cr, 54, 12, 14);
}

void Dog(cairo_t* cr) {
    const Rgb fur = Hex(0xe8b56f), ear = Hex(0x7a4a2a);
    Ellipse(cr, 41, 45, 25, 24);
    Paint(cr, fur);
    // These ears hang over the face, so they are painted after the head, unlike those of RoundEars
    // and PointEars.
    for (int s = -1; s <= 1; s += 2) {
        const double x = 41 + s * 24;
        // Five points given as offsets from x, each multiplied by s, so that the left ear is the
        // mirror image of the right. With s = 1, x is 65 and the first point is (59, 24); with s =
        // -1, x is 17 and it becomes (23, 24).
        const double e[] = {x - s * 6, 24,        x + s * 8, 28,        x + s * 9,
                            50,        x + s * 2, 56,        x - s * 4, 40};
        Blob(cr, e, 5);
        Paint(cr, ear);
    }
    // Centred where Eyes will put the left eye, at x = 41 - 10 and y = 40. If the eyes move, this
    // patch has to move with them.
    Ellipse(cr, 31, 40, 8, 8);
    Fill(cr, Hex(0xf7e6c8), 0.9);
    Ellipse(cr, 41, 57, 13, 9);
    Paint(cr, pal::cream, 2);
    Nose(cr, 41, 53, 9);
    OpenSmile(cr, 41, 59, 9, 4);
    Eyes(cr, 40, 10, 4.5);
}

void Mouse(cairo_t* cr) {
    const Rgb fur = Hex(0xb9b3c0);
    RoundEars(cr, 25, 21, 14, fur, Hex(0xffb3c8));
    Ellipse(cr, 41, 50, 22, 21);
    Paint(cr, fur);
    Eyes(cr, 46, 8, 4);
    Circle(cr, 41, 58, 3.5);
    Paint(cr, Hex(0xff7aa0), 2);
    Whiskers(cr, 59, 8, 14);
    Cheeks(cr, 28, 54, 55, 3.5);
}

void Giraffe(cairo_t* cr) {
    const Rgb skin = Hex(0xffc94a), spot = Hex(0xc9782f);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 41 + s * 8, 26);
        cairo_line_to(cr, 41 + s * 9, 12);
        // The horn is a thick stroke, finished before its knob is begun. Its foot at y = 26 lies
        // below the top of the head at y = 21, so the head painted later hides it.
        Ink(cr, 6);
        Circle(cr, 41 + s * 9, 11, 4);
        Paint(cr, spot, 2);
        Ellipse(cr, 41 + s * 22, 30, 9, 4.5, s * 0.4);
        Paint(cr, skin);
    }
    Ellipse(cr, 41, 40, 19, 19);
    Paint(cr, skin);
    cairo_save(cr);
    Ellipse(cr, 41, 40, 18, 18);
    cairo_clip(cr);
    // This spot lies about half outside the clip and is cut off at the edge of the face, as if the
    // pattern went on round the head.
    Circle(cr, 27, 30, 5);
    Circle(cr, 56, 34, 4);
    Circle(cr, 32, 22, 3);
    Fill(cr, spot);
    cairo_restore(cr);
    Ellipse(cr, 41, 60, 15, 12);
    Paint(cr, Hex(0xf2dca6));
    Circle(cr, 36, 58, 1.8);
    Circle(cr, 46, 58, 1.8);
    Fill(cr, pal::ink);
    Smile(cr, 41, 65, 9, 3);
    Eyes(cr, 38, 8, 4.5);
}

void Zebra(cairo_t* cr) {
    const Rgb stripe = Hex(0x2e2a33);
    PointEars(cr, 26, 13, 14, 6, pal::white, Hex(0xffb3c8), 0.3);
    // The mane goes down to y = 32, but the head is painted over it from y = 20, so only the upper
    // part shows as a tuft between the ears.
    Merged(cr, stripe, [&] {
        Ellipse(cr, 41, 16, 6, 9);
        Ellipse(cr, 41, 24, 5, 8);
    });
    Ellipse(cr, 41, 44, 19, 24);
    Paint(cr, pal::white);
    cairo_save(cr);
    Ellipse(cr, 41, 44, 18, 23);
    cairo_clip(cr);
    // Four stripes a side, 8 apart and 5 high at the edge, which leaves 3 of white between them.
    // They start outside the clip at 19 from the middle and narrow to a point at 3, so left and
    // right never meet.
    for (int i = 0; i < 4; ++i) {
        const double y = 24 + i * 8;
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 41 + s * 19, y);
            cairo_curve_to(cr, 41 + s * 10, y + 1, 41 + s * 6, y + 3, 41 + s * 3, y + 4);
            cairo_line_to(cr, 41 + s * 8, y + 6);
            cairo_line_to(cr, 41 + s * 19, y + 5);
            cairo_close_path(cr);
        }
    }
    Fill(cr, stripe);
    cairo_restore(cr);
    Ellipse(cr, 41, 61, 14, 10);
    Paint(cr, Hex(0x6b6570));
    Circle(cr, 36, 60, 1.8);
    Circle(cr, 46, 60, 1.8);
    Fill(cr, pal::ink);
    Eyes(cr, 44, 9, 4.5);
}

void Hippo(cairo_t* cr) {
    const Rgb skin = Hex(0xa38bd1);
    RoundEars(cr, 23, 15, 6, skin, Hex(0xff9fbf));
    Ellipse(cr, 41, 36, 21, 17);
    Paint(cr, skin);
    // The muzzle is wider than the head (29 against 21) and painted over its lower half. It begins
    // at y = 39, just under the eyes.
    Ellipse(cr, 41, 56, 29, 17);
    Paint(cr, Hex(0xb8a3e0));
    Ellipse(cr, 31, 51, 3, 4.5);
    Ellipse(cr, 51, 51, 3, 4.5);
    Fill(cr, Hex(0x4a3a6a));
    Smile(cr, 41, 62, 22, 5);
    Eyes(cr, 34, 8, 4.5);
    Cheeks(cr, 18, 64, 60, 4);
}

void Crocodile(cairo_t* cr) {
    const Rgb skin = Hex(0x4fb45a);
    Merged(cr, skin, [&] {
        RoundRect(cr, 14, 40, 54, 28, 12);
        Ellipse(cr, 41, 42, 22, 18);
        Circle(cr, 30, 26, 8);
        Circle(cr, 52, 26, 8);
    });
    WideEye(cr, 30, 26, 6, 0, 0.2);
    WideEye(cr, 52, 26, 6, 0, 0.2);
    cairo_move_to(cr, 18, 56);
    cairo_curve_to(cr, 30, 60, 52, 60, 64, 56);
    Ink(cr, 2);
    // Five teeth at x = 24, 32.5, 41, 49.5 and 58, even about the middle. The mouth line sags from
    // y = 56 at its ends to 59 in the middle, so tops at a fixed 58.5 stay close to it.
    for (int i = 0; i < 5; ++i) {
        const double x = 24 + i * 8.5;
        cairo_move_to(cr, x - 3, 58.5);
        cairo_line_to(cr, x, 64);
        cairo_line_to(cr, x + 3, 58.5);
        cairo_close_path(cr);
    }
    Paint(cr, pal::white, 1.5);
    Circle(cr, 33, 46, 1.8);
    Circle(cr, 49, 46, 1.8);
    Fill(cr, Hex(0x2a6a30));
}

void Turtle(cairo_t* cr) {
    const Rgb skin = Hex(0x9bd86a), shell = Hex(0x3f9a5a);
    // Feet and head come before the shell, which covers the places where they join it.
    Ellipse(cr, 20, 66, 7, 5);
    Paint(cr, skin);
    Ellipse(cr, 52, 66, 7, 5);
    Paint(cr, skin);
    Circle(cr, 62, 42, 12);
    Paint(cr, skin);
    Eye(cr, 65, 40, 3.8);
    Smile(cr, 64, 47, 7, 2.5);
    cairo_move_to(cr, 8, 62);
    cairo_curve_to(cr, 8, 28, 56, 28, 58, 62);
    cairo_close_path(cr);
    Paint(cr, shell);
    const double hexes[][2] = {{22, 50}, {40, 50}, {31, 40}};
    for (const auto& h : hexes) {
        // Needed because closing a hexagon leaves the current point at its first corner, and the
        // next line_to would then draw a line across to the following hexagon. With no current
        // point, the first line_to acts as a move_to.
        cairo_new_sub_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            cairo_line_to(cr, h[0] + 6 * std::cos(a), h[1] + 6 * std::sin(a));
        }
        cairo_close_path(cr);
    }
    Paint(cr, Hex(0x7cc96a), 1.6);
    // The rim lies over the shell's straight lower edge at y = 62 and hides it.
    RoundRect(cr, 6, 59, 54, 6, 3);
    Paint(cr, Hex(0xd9c06a), 2);
}

void Snail(cairo_t* cr) {
    const Rgb body = Hex(0xf7c98a);
    cairo_move_to(cr, 8, 68);
    cairo_curve_to(cr, 30, 72, 58, 72, 66, 62);
    cairo_curve_to(cr, 70, 50, 66, 36, 62, 34);
    cairo_curve_to(cr, 56, 34, 54, 48, 50, 58);
    cairo_curve_to(cr, 40, 62, 20, 60, 8, 68);
    cairo_close_path(cr);
    Paint(cr, body);
    // Here s counts 0 and 1 instead of mirroring, since the snail is seen from the side. The
    // stalks start at x = 60 and 65 and spread to x = 58 and 68.
    for (int s = 0; s < 2; ++s) {
        cairo_move_to(cr, 60 + s * 5, 36);
        cairo_line_to(cr, 58 + s * 10, 22);
        Ink(cr, 2);
        Circle(cr, 58 + s * 10, 21, 3.5);
        Paint(cr, body, 2);
        Circle(cr, 58.5 + s * 10, 21.5, 1.6);
        Fill(cr, pal::black);
    }
    Circle(cr, 34, 44, 20);
    Paint(cr, Hex(0xe0609a));
    cairo_move_to(cr, 34, 44);
    // A spiral of two turns whose radius grows by 1.4 per radian, which puts the turns about 8.8
    // apart. It ends at a radius of about 17.4, inside the shell's 20; a larger factor or more
    // turns would run over the edge.
    for (double t = 0; t < 4 * M_PI; t += 0.2) {
        const double r = 1.4 * t;
        cairo_line_to(cr, 34 + r * std::cos(t), 44 + r * std::sin(t));
    }
    Ink(cr, 2.2);
    Smile(cr, 64, 50, 6, 2);
}

void Ladybird(cairo_t* cr) {
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 41 + i * 14, 50);
        cairo_line_to(cr, 41 + i * 26, 60 + std::abs(i) * -4);
    }
    Ink(cr, 2.5);
    Circle(cr, 41, 24, 12);
    Paint(cr, Hex(0x2e2a33));
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 41 + s * 5, 14);
        cairo_curve_to(cr, 41 + s * 6, 8, 41 + s * 10, 6, 41 + s * 14, 7);
    }
    Ink(cr, 2);
    WideEye(cr, 36, 22, 4.5, 0, 0.3);
    WideEye(cr, 46, 22, 4.5, 0, 0.3);
    // The body is painted after the head and overlaps it: it starts at y = 28, while the head
    // reaches down to y = 36.
    Ellipse(cr, 41, 50, 25, 22);
    Paint(cr, Hex(0xe8363f));
    cairo_move_to(cr, 41, 29);
    cairo_line_to(cr, 41, 72);
    Ink(cr, 2.2);
    // Centre and radius of each spot, in pairs mirrored about x = 41. They all lie well inside the
    // body, so no clip is needed.
    const double spots[][3] = {{30, 42, 4.5}, {52, 42, 4.5}, {28, 57, 4},
                               {54, 57, 4},   {36, 66, 3},   {46, 66, 3}};
    for (const auto& s : spots)
        Circle(cr, s[0], s[1], s[2]);
    Fill(cr, Hex(0x2e2a33));
    Shine(cr, 31, 34, 5, 2.5);
}

void Bee(cairo_t* cr) {
    Ellipse(cr, 30, 26, 11, 14, -0.5);
    Paint(cr, Hex(0xe8f6ff));
    Ellipse(cr, 52, 26, 11, 14, 0.5);
    Paint(cr, Hex(0xe8f6ff));
    Ellipse(cr, 41, 50, 25, 20);
    Paint(cr, pal::yellow);
    cairo_save(cr);
    Ellipse(cr, 41, 50, 24, 19);
    cairo_clip(cr);
    // The bands are taller than the body, and the clip cuts them to its curve. The head is drawn
    // after the restore, since it sticks out to the left of that clip.
    RoundRect(cr, 33, 28, 7, 44, 3);
    RoundRect(cr, 48, 28, 7, 44, 3);
    Fill(cr, Hex(0x2e2a33));
    cairo_restore(cr);
    Circle(cr, 20, 48, 12);
    Paint(cr, pal::yellow);
    Eye(cr, 17, 46, 3.8);
    Smile(cr, 18, 53, 6, 2.5);
    // The sting begins exactly at the right end of the body, 41 + 25 = 66.
    cairo_move_to(cr, 66, 50);
    cairo_line_to(cr, 72, 50);
    Ink(cr, 3);
    cairo_move_to(cr, 16, 37);
    cairo_curve_to(cr, 14, 30, 10, 28, 8, 28);
    Ink(cr, 2);
}

void Butterfly(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, 41 + s * 16, 32, 15, 14, s * 0.3);
        Paint(cr, Hex(0x8b6cf0));
        Ellipse(cr, 41 + s * 14, 56, 11, 11, s * -0.3);
        Paint(cr, Hex(0xff6fb0));
        Circle(cr, 41 + s * 17, 31, 5);
        Fill(cr, pal::yellow);
        Circle(cr, 41 + s * 15, 57, 4);
        Fill(cr, pal::sky);
        cairo_move_to(cr, 41 + s * 2, 26);
        cairo_curve_to(cr, 41 + s * 3, 18, 41 + s * 6, 14, 41 + s * 9, 13);
        Ink(cr, 2);
        Circle(cr, 41 + s * 9, 13, 2.2);
        Fill(cr, pal::ink);
    }
    // Body and head come last, to cover the inner edges of the four wings and the feet of the
    // feelers.
    Ellipse(cr, 41, 46, 5, 20);
    Paint(cr, Hex(0x5b4a6a));
    Circle(cr, 41, 29, 6);
    Paint(cr, Hex(0x5b4a6a));
    Circle(cr, 39, 28.5, 1.5);
    Circle(cr, 43, 28.5, 1.5);
    Fill(cr, pal::white);
}

void Fish(cairo_t* cr) {
    const Rgb scales = Hex(0xff8c2e);
    // The tail starts at x = 58 although the body reaches x = 64, and the fin likewise dips below
    // the top of the back. The body painted over both hides the joints.
    cairo_move_to(cr, 58, 44);
    cairo_line_to(cr, 74, 30);
    cairo_curve_to(cr, 70, 40, 70, 48, 74, 58);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffb347));
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 36, 20, 48, 22, 50, 30);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffb347));
    Ellipse(cr, 37, 44, 27, 18);
    Paint(cr, scales);
    cairo_save(cr);
    Ellipse(cr, 37, 44, 26, 17);
    cairo_clip(cr);
    RoundRect(cr, 36, 24, 6, 40, 3);
    RoundRect(cr, 48, 24, 5, 40, 3);
    Fill(cr, pal::white, 0.85);
    cairo_restore(cr);
    Eye(cr, 22, 40, 5);
    Smile(cr, 17, 49, 6, 2);
    // Bubbles that grow as they rise to the left: (14, 24) with radius 2, then (11, 17) with 2.6
    // and (8, 10) with 3.2.
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 14 - i * 3, 24 - i * 7, 2 + i * 0.6);
        Paint(cr, Hex(0xdff4ff), 1.4);
    }
}

void Octopus(cairo_t* cr) {
    const Rgb skin = Hex(0xb46be0);
    Merged(cr, skin, [&] {
        Ellipse(cr, 41, 36, 23, 22);
        // Five arms 10 apart, with i - 2 running from -2 to 2 so that the middle one is straight
        // and the others are turned in mirrored pairs. The round ends are shifted outwards in the
        // same way, from x = 15.8 to x = 66.2.
        for (int i = 0; i < 5; ++i) {
            const double x = 21 + i * 10;
            Ellipse(cr, x, 62, 5, 12, (i - 2) * 0.25);
            Circle(cr, x + (i - 2) * 2.6, 72, 4.5);
        }
    });
    Shine(cr, 31, 24, 6, 3);
    Eyes(cr, 36, 9, 4.8);
    Smile(cr, 41, 46, 10, 4);
    Cheeks(cr, 24, 58, 43, 3.5);
}

void Crab(cairo_t* cr) {
    const Rgb shell = Hex(0xf0543c);
    for (int s = -1; s <= 1; s += 2) {
        // Legs, arms and eye stalks are drawn first and start inside the outline of the shell,
        // which is painted near the end and covers their inner ends.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 41 + s * 16, 56 + i * 4);
            cairo_line_to(cr, 41 + s * 30, 62 + i * 5);
        }
        Ink(cr, 3);
        cairo_move_to(cr, 41 + s * 20, 46);
        cairo_line_to(cr, 41 + s * 28, 34);
        Ink(cr, 3.5);
        // A pincer: a round claw with its mouth open upwards and outwards.
        const double cx = 41 + s * 28, cy = 26, mouth = -M_PI / 2 + s * 0.45;
        // Drops any current point, because cairo_arc would otherwise draw a line from it to the
        // start of the arc.
        cairo_new_sub_path(cr);
        // The arc leaves out 1 radian, about 57 degrees, centred on the direction of the mouth.
        // Angles grow clockwise on the page, so -M_PI / 2 points up and s * 0.45 turns it outwards
        // on either side.
        cairo_arc(cr, cx, cy, 10, mouth + 0.5, mouth - 0.5 + 2 * M_PI);
        // The corner of the mouth lies 2 from the centre, so the notch is 8 deep in a claw of
        // radius 10.
        cairo_line_to(cr, cx + 2 * std::cos(mouth), cy + 2 * std::sin(mouth));
        cairo_close_path(cr);
        Paint(cr, shell);
        cairo_move_to(cr, 41 + s * 7, 42);
        cairo_line_to(cr, 41 + s * 9, 30);
        Ink(cr, 2.5);
    }
    WideEye(cr, 32, 28, 5, 0, 0.2);
    WideEye(cr, 50, 28, 5, 0, 0.2);
    Ellipse(cr, 41, 54, 22, 15);
    Paint(cr, shell);
    Smile(cr, 41, 57, 12, 4);
    Cheeks(cr, 28, 54, 54, 3.5);
}

void Whale(cairo_t* cr) {
    const Rgb skin = Hex(0x4a8fe0);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 41, 24);
        cairo_curve_to(cr, 41 + s * 2, 14, 41 + s * 8, 10, 41 + s * 12, 14);
    }
    Ink(cr, 3, Hex(0x6fc3ff));
    // The tail fin comes before the body, which reaches to x = 66 and covers its root.
    cairo_move_to(cr, 62, 46);
    cairo_curve_to(cr, 68, 40, 72, 30, 76, 30);
    cairo_curve_to(cr, 74, 36, 78, 40, 78, 44);
    cairo_curve_to(cr, 72, 44, 68, 50, 64, 54);
    cairo_close_path(cr);
    Paint(cr, skin);
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 8, 22, 66, 22, 66, 52);
    cairo_curve_to(cr, 66, 66, 40, 70, 26, 68);
    cairo_curve_to(cr, 14, 66, 8, 60, 8, 50);
    cairo_close_path(cr);
    Paint(cr, skin);
    cairo_save(cr);
    // The same outline as the body above, now used as a clip for the pale belly, an ellipse that
    // reaches below the body. Change both copies together, or the belly will no longer fit.
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 8, 22, 66, 22, 66, 52);
    cairo_curve_to(cr, 66, 66, 40, 70, 26, 68);
    cairo_curve_to(cr, 14, 66, 8, 60, 8, 50);
    cairo_close_path(cr);
    cairo_clip(cr);
    Ellipse(cr, 34, 68, 30, 10);
    Fill(cr, Hex(0xbfe3ff));
    cairo_restore(cr);
    Eye(cr, 24, 46, 4.5);
    Smile(cr, 20, 55, 12, 4);
    Cheeks(cr, 32, 32, 53, 3.5);
}

void Sheep(cairo_t* cr) {
    const Rgb face = Hex(0x5b5163), wool = Hex(0xfbf8f2);
    Ellipse(cr, 17, 42, 10, 5, 0.4);
    Paint(cr, face);
    Ellipse(cr, 65, 42, 10, 5, -0.4);
    Paint(cr, face);
    // Nine discs 40 degrees apart on a flat oval form the fleece. The middle of the ring stays
    // open, and the face and the fringe go on top of it.
    Merged(cr, wool, [&] {
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * M_PI / 9;
            Circle(cr, 41 + std::cos(a) * 18, 34 + std::sin(a) * 12, 8);
        }
    });
    Ellipse(cr, 41, 50, 15, 19);
    Paint(cr, face);
    // A second, smaller piece of wool painted after the face, so that it falls over the forehead;
    // in the first piece it would vanish behind the face.
    Merged(cr, wool, [&] {
        Circle(cr, 34, 32, 7);
        Circle(cr, 41, 29, 8);
        Circle(cr, 48, 32, 7);
    });
    WideEye(cr, 35, 46, 5.5, 0.1, 0.2);
    WideEye(cr, 47, 46, 5.5, -0.1, 0.2);
    Ellipse(cr, 41, 58, 4, 3);
    Paint(cr, pal::pink, 1.8);
    Smile(cr, 41, 63, 8, 3);
}

void Horse(cairo_t* cr) {
    const Rgb coat = Hex(0xb8743f), mane = Hex(0x5a3322);
    PointEars(cr, 24, 12, 14, 6, coat, Hex(0xe8b78a), 0.2);
    cairo_move_to(cr, 22, 32);
    cairo_curve_to(cr, 22, 14, 60, 14, 60, 32);
    cairo_curve_to(cr, 62, 46, 58, 54, 56, 62);
    cairo_curve_to(cr, 54, 74, 28, 74, 26, 62);
    cairo_curve_to(cr, 24, 54, 20, 46, 22, 32);
    cairo_close_path(cr);
    Paint(cr, coat);
    Ellipse(cr, 41, 63, 14, 10);
    Paint(cr, Hex(0xe8b78a));
    Circle(cr, 36, 63, 2);
    Circle(cr, 46, 63, 2);
    Fill(cr, pal::ink);
    // Forelock: three tufts falling between the ears onto the forehead.
    cairo_move_to(cr, 28, 24);
    cairo_curve_to(cr, 32, 14, 50, 14, 54, 24);
    cairo_curve_to(cr, 52, 30, 50, 34, 47, 36);
    cairo_curve_to(cr, 46, 31, 44, 29, 42, 28);
    cairo_curve_to(cr, 41, 33, 38, 36, 35, 37);
    cairo_curve_to(cr, 35, 32, 34, 30, 32, 29);
    cairo_curve_to(cr, 30, 30, 28, 32, 26, 32);
    cairo_curve_to(cr, 26, 29, 27, 26, 28, 24);
    cairo_close_path(cr);
    Paint(cr, mane);
    cairo_move_to(cr, 37, 44);
    cairo_line_to(cr, 45, 44);
    cairo_line_to(cr, 41, 50);
    cairo_close_path(cr);
    Fill(cr, pal::white);
    // Drawn after the forelock, whose tufts come down to y = 37, so that no hair covers the eyes
    // at y = 38.
    Eyes(cr, 38, 11, 4.5);
}

void Duck(cairo_t* cr) {
    Merged(cr, pal::white, [&] {
        Circle(cr, 41, 42, 24);
        Ellipse(cr, 41, 18, 3, 6);
    });
    Ellipse(cr, 41, 57, 15, 7);
    Paint(cr, Hex(0xff9a1f));
    // The line where the bill closes stays inside it: the bill spans x = 26 to 56, the line x = 30
    // to 52.
    cairo_move_to(cr, 30, 57);
    cairo_curve_to(cr, 36, 59, 46, 59, 52, 57);
    Ink(cr, 1.6);
    Circle(cr, 37.5, 53.5, 1.2);
    Circle(cr, 44.5, 53.5, 1.2);
    Fill(cr, pal::ink);
    Eyes(cr, 40, 9, 4.5);
    Cheeks(cr, 24, 58, 48, 3.5);
}

void Parrot(cairo_t* cr) {
    const Rgb red = Hex(0xec3f4a);
    Merged(cr, red, [&] {
        Circle(cr, 41, 44, 24);
        Ellipse(cr, 36, 18, 4, 8, -0.4);
        Ellipse(cr, 44, 17, 4, 9, 0.2);
    });
    Ellipse(cr, 18, 56, 7, 13, 0.4);
    Paint(cr, Hex(0x3aa6e8));
    Ellipse(cr, 64, 56, 7, 13, -0.4);
    Paint(cr, Hex(0x3aa6e8));
    // A smaller green ellipse 10 higher than the blue one and painted over it, so each wing shows
    // green above blue.
    Ellipse(cr, 18, 46, 5, 8, 0.4);
    Paint(cr, Hex(0x5fd05a));
    Ellipse(cr, 64, 46, 5, 8, -0.4);
    Paint(cr, Hex(0x5fd05a));
    // White rings round the eyes, centred at 41 - 11 and 41 + 11 to match the Eyes call below; the
    // two must be moved together.
    Circle(cr, 30, 38, 8);
    Circle(cr, 52, 38, 8);
    Fill(cr, pal::white);
    Eyes(cr, 38, 11, 4.2);
    // The beak is painted last, over the face, and is not mirrored: its tip at (42, 64) hooks back
    // to the left.
    cairo_move_to(cr, 34, 46);
    cairo_curve_to(cr, 36, 40, 48, 40, 49, 48);
    cairo_curve_to(cr, 50, 56, 46, 62, 42, 64);
    cairo_curve_to(cr, 43, 58, 40, 54, 34, 52);
    cairo_close_path(cr);
    Paint(cr, Hex(0xffc93c), 2);
}

// One animal and the colour behind it. The position in kKinds is the number k that DrawBlocAnimal
// takes and also decides the animal's place on the sheet, so reordering the table moves the
// pictures.
struct BlocKind {
    // Draws in the coordinates of one cell, 82 x 83 with its middle at x = 41, and relies on the
    // caller to have moved the origin there and painted the tile.
    void (*draw)(cairo_t*);
    Rgb tile;
};

// The first fifteen kinds (all the levels up to fifteen kinds use) each on a tile colour of its
// own, at least delta E 15 from the others; no yellow or orange animal on a blue tile.
const BlocKind kKinds[35] = {
    {Lion, Hex(0xcf9cf2)},      {Frog, Hex(0xffd84a)},    {Elephant, Hex(0xffb8d0)},
    {Pig, Hex(0x8fdc7a)},       {Penguin, Hex(0xff9e45)}, {Fox, Hex(0xc8ec6a)},
    {Owl, Hex(0x6fe0cf)},       {Cow, Hex(0x7fb3ff)},     {Panda, Hex(0xff8a80)},
    {Monkey, Hex(0x8fe6ff)},    {Rabbit, Hex(0xff8fd0)},  {Chick, Hex(0xff7fa0)},
    {Tiger, Hex(0x6ee8a0)},     {Koala, Hex(0xffc58a)},   {Bear, Hex(0x8f9cff)},
    {Cat, Hex(0xc7a8f0)},       {Dog, Hex(0x8ee0d0)},     {Mouse, Hex(0xfff08a)},
    {Giraffe, Hex(0x9fe3a8)},   {Zebra, Hex(0xffaa8a)},   {Hippo, Hex(0xd8f07a)},
    {Crocodile, Hex(0xffe9a8)}, {Turtle, Hex(0xffc1e0)},  {Snail, Hex(0xa6f0c8)},
    {Ladybird, Hex(0xb8f08a)},  {Bee, Hex(0xffb0d8)},     {Butterfly, Hex(0xfff3b0)},
    {Fish, Hex(0x7fe0b8)},      {Octopus, Hex(0xffd0a0)}, {Crab, Hex(0x8fe8f0)},
    {Whale, Hex(0xfff0d0)},     {Sheep, Hex(0x9ed87a)},   {Horse, Hex(0xd0f0a0)},
    {Duck, Hex(0x5fb0f8)},      {Parrot, Hex(0xf0e890)},
};

} // namespace

// Works at the current origin and sets neither position nor clip, which is left to the caller. k
// must be from 0 to 34, as it indexes kKinds without a check.
void DrawBlocAnimal(cairo_t* cr, int k) {
    // The tile spans 2.5 to 79.5 across and 2.5 to 80.5 down. Its outline of 3 adds 1.5 on each
    // side, which still leaves 1 free within the cell.
    RoundRect(cr, 2.5, 2.5, 77, 78, 15);
    Paint(cr, kKinds[k].tile, 3);
    // A faint light band across the top of the tile, painted before the animal so that it stays
    // behind it.
    RoundRect(cr, 7, 6, 68, 20, 10);
    Fill(cr, pal::white, 0.22);
    kKinds[k].draw(cr);
}

// Lays the animals out in rows of seven. Cells are 84 apart across and 83 down, starting at (9,
// 2): k = 9 is column 2 of row 1 and lands at (177, 85), and the last one ends at (595, 417). Code
// that cuts the sheet up must use the same numbers.
void PaintBlocAnimals(cairo_t* cr) {
    for (int k = 0; k < 35; ++k) {
        // Each round starts from the caller's state again; otherwise the translations would add up
        // and the clips would narrow down to nothing.
        cairo_save(cr);
        cairo_translate(cr, (k % 7) * 84 + 9, (k / 7) * 83 + 2);
        // Given after the translate, so it is the cell's own box. The clip keeps an animal that
        // reaches too far from leaving marks in a neighbour, which matters most between rows,
        // where the cells touch.
        cairo_rectangle(cr, 0, 0, 82, 83);
        cairo_clip(cr);
        DrawBlocAnimal(cr, k);
        cairo_restore(cr);
    }
}
