// The menu picture: the title, a bottom strip and the eight pictures that start the games.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>

using namespace kit;

namespace {

// The title, (0, 0)-(200, 240): the logo, and under it the dog mascot kept small and sitting on
// a little cloud, so that the pictures that start the games are the ones that catch the eye.
void Title(cairo_t* cr) {
    StarPath(cr, 30, 24, 12, 5.5, -0.2);
    Paint(cr, pal::yellow, 2);
    StarPath(cr, 176, 34, 9, 4, 0.3);
    Paint(cr, Hex(0xffb3d9), 2);
    DrawTitle(cr, "Pikoro", 100, 84, 50, 0);
    const double cloud[] = {66,  160, 74,  148, 92,  146, 108, 144,
                            126, 148, 134, 160, 118, 168, 82,  168};
    Blob(cr, cloud, 8);
    Paint(cr, pal::white);
    At(cr, 68, 98, 0.5, DrawDog);
}

// A strip of grass and little flowers, (0, 457)-(300, 480).
void BottomStrip(cairo_t* cr) {
    cairo_move_to(cr, 0, 480);
    cairo_line_to(cr, 0, 470);
    for (int i = 0; i < 15; ++i)
        cairo_rel_curve_to(cr, 5, -8, 15, -8, 20, 0);
    cairo_line_to(cr, 300, 480);
    cairo_close_path(cr);
    Paint(cr, Hex(0x6cc84a));
    const Rgb colours[3] = {Hex(0xff8fc0), Hex(0xffe03a), pal::white};
    for (int i = 0; i < 7; ++i)
        Flower(cr, 20 + i * 42, 466, 7, colours[i % 3]);
}

// SliceGame, (300, 19)-(450, 140): the bee card cut into bands that have slid apart.
void SlicePicture(cairo_t* cr) {
    const double s = 0.43, x = 375 - 100 * s, y = 23, band = 250 * s / 3, gap = 2;
    const double shifts[3] = {-18, 16, -5};
    for (int b = 0; b < 3; ++b) {
        const double bx = x + shifts[b], by = y + b * (band + gap);
        cairo_save(cr);
        cairo_rectangle(cr, bx, by, 200 * s, band);
        cairo_clip(cr);
        At(cr, bx, by - b * band, s, PaintSliceBee);
        cairo_restore(cr);
        cairo_rectangle(cr, bx, by, 200 * s, band);
        Ink(cr, 2.5);
    }
}

// Musical, (455, 6)-(602, 153): the frog singing with notes around.
void MusicPicture(cairo_t* cr) {
    At(cr, 472, 38, 0.86, DrawFrog);
    Note(cr, 478, 46, 26, Hex(0xff6fae));
    Note(cr, 544, 40, 24, Hex(0x4aa8f0), true);
    Note(cr, 584, 74, 20, Hex(0xffb03a));
    // Singing: the grin opens wide.
    Ellipse(cr, 527, 100, 9, 8);
    Paint(cr, Hex(0x8a2a3a), 2.2);
    Ellipse(cr, 527, 104, 5, 3);
    Fill(cr, Hex(0xff7a8a));
}

// Memory, (205, 142)-(420, 300): two cards, the flower back and a face.
void MemoryPicture(cairo_t* cr) {
    auto card = [&](double x, double y, double angle, bool back) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, 1.25, 1.25);
        cairo_translate(cr, -40, -40);
        if (back) {
            RoundRect(cr, 2.5, 2.5, 75, 75, 12);
            Paint(cr, Hex(0xff9fc0));
            At(cr, 8, 8, 1.0, DrawFlowerBack);
        } else {
            DrawCardFace(cr, 2);
        }
        cairo_restore(cr);
    };
    card(265, 222, -0.22, true);
    card(358, 214, 0.18, false);
}

// BlocGame, (430, 155)-(630, 275): a stack of animal tiles.
void BlocPicture(cairo_t* cr) {
    const double s = 0.6;
    const int kinds[5] = {0, 1, 2, 3, 4};
    const double pos[5][2] = {{452, 220}, {501, 220}, {550, 220}, {477, 170}, {526, 170}};
    for (int i = 0; i < 5; ++i) {
        const int k = kinds[i];
        At(cr, pos[i][0], pos[i][1], s, [k](cairo_t* c) { DrawBlocAnimal(c, k); });
    }
}

// Quit, (551, 420)-(635, 475): an open door; nothing above y 431 where Morpion's picture ends.
void QuitPicture(cairo_t* cr) {
    RoundRect(cr, 560, 434, 44, 36, 5);
    Paint(cr, Hex(0x8a5a3a));
    cairo_rectangle(cr, 565, 439, 34, 31);
    Paint(cr, Hex(0xfff3b0), 2);
    Circle(cr, 590, 452, 6);
    Fill(cr, pal::white, 0.7);
    // The door swung open towards us.
    cairo_move_to(cr, 565, 439);
    cairo_line_to(cr, 580, 444);
    cairo_line_to(cr, 580, 471);
    cairo_line_to(cr, 565, 470);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint(cr, Hex(0xd98a4a));
    Circle(cr, 576, 459, 2);
    Fill(cr, pal::yellow);
    // An arrow on its way out.
    cairo_move_to(cr, 598, 451);
    cairo_line_to(cr, 614, 451);
    cairo_line_to(cr, 614, 444);
    cairo_line_to(cr, 630, 457);
    cairo_line_to(cr, 614, 470);
    cairo_line_to(cr, 614, 463);
    cairo_line_to(cr, 598, 463);
    cairo_close_path(cr);
    Paint(cr, Hex(0x5ac85a), 2.2);
}

// Taquin, (290, 300)-(450, 440): the farm picture in a 3 x 3 frame with one square missing.
void TaquinPicture(cairo_t* cr) {
    const double s = 0.38, x0 = 310, y0 = 310, cell = 100 * s, gap = 3;
    RoundRect(cr, x0 - 8, y0 - 6, 3 * cell + 2 * gap + 16, 3 * cell + 2 * gap + 12, 10);
    Paint(cr, Hex(0xb8743f));
    for (int i = 0; i < 8; ++i) {
        const int cx = i % 3, cy = i / 3;
        const double dx = x0 + cx * (cell + gap), dy = y0 + cy * (cell + gap);
        cairo_save(cr);
        cairo_rectangle(cr, dx, dy, cell, cell);
        cairo_clip(cr);
        At(cr, dx - cx * cell, dy - cy * cell, s, DrawFarmScene);
        cairo_restore(cr);
        cairo_rectangle(cr, dx, dy, cell, cell);
        Ink(cr, 2);
    }
}

// Morpion, (455, 280)-(602, 430): a grid with the dog and the pig; clear of y 420-430 at the
// right, where the quit picture overlaps.
void MorpionPicture(cairo_t* cr) {
    const double x0 = 465, y0 = 290, c = 41;
    RoundRect(cr, x0 - 4, y0 - 4, 3 * c + 8, 3 * c + 8, 12);
    Paint(cr, Hex(0xfff6e3));
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x0 + i * c, y0 + 4);
        cairo_line_to(cr, x0 + i * c, y0 + 3 * c - 4);
        cairo_move_to(cr, x0 + 4, y0 + i * c);
        cairo_line_to(cr, x0 + 3 * c - 4, y0 + i * c);
    }
    Ink(cr, 4, Hex(0x8a6ad0));
    const int marks[9] = {1, 0, 2, 0, 1, 0, 2, 0, 1};
    for (int i = 0; i < 9; ++i) {
        if (!marks[i])
            continue;
        const double x = x0 + (i % 3) * c + 2, y = y0 + (i / 3) * c + 2;
        At(cr, x, y, 0.3, marks[i] == 1 ? DrawDog : DrawPig);
    }
}

// Matching, (111, 297)-(272, 432): the sheep, a thick curved arrow, and its dark silhouette kept
// well inside a mint card; nothing above y 301, where Memory's picture overlaps.
void MatchingPicture(cairo_t* cr) {
    const double s = 0.7;
    RoundRect(cr, 186, 305, 80, 98, 14);
    Paint(cr, Hex(0xbfeee0), 2.5);
    At(cr, 181, 307, s, [](cairo_t* c) { Silhouette(c, Hex(0x2d2a45), DrawSheep); });
    At(cr, 104, 306, s, DrawSheep);
    // The arrow from the sheep's feet to the card: all of its outline first, then its yellow, so
    // that one outline runs round shaft and head together.
    const double ex = 204, ey = 414, dx = 0.78, dy = -0.62;
    auto shaft = [&] {
        cairo_move_to(cr, 138, 405);
        cairo_curve_to(cr, 146, 426, 184, 430, ex, ey);
    };
    auto head = [&] {
        cairo_move_to(cr, ex + 13 * dx, ey + 13 * dy);
        cairo_line_to(cr, ex - 9 * dy, ey + 9 * dx);
        cairo_line_to(cr, ex + 9 * dy, ey - 9 * dx);
        cairo_close_path(cr);
    };
    shaft();
    Ink(cr, 6 + 2 * kLine);
    head();
    Ink(cr, 2 * kLine);
    const Rgb yellow = Hex(0xffe03a);
    shaft();
    Ink(cr, 6, yellow);
    head();
    Fill(cr, yellow);
}

} // namespace

void PaintMainMenu(cairo_t* cr) {
    Title(cr);
    BottomStrip(cr);
    SlicePicture(cr);
    MusicPicture(cr);
    MemoryPicture(cr);
    BlocPicture(cr);
    QuitPicture(cr);
    TaquinPicture(cr);
    MorpionPicture(cr);
    MatchingPicture(cr);
}
