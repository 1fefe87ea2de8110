// The game logos and SliceGame's sheet of parts (logo, stage for the target animal, buttons).
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cmath>

using namespace kit;

namespace {

// A round push button of 45 x 50 at (x, y) with an arrow pointing at angle a (0 = right).
void ArrowButton(cairo_t* cr, double x, double y, double a, Rgb colour) {
    RoundRect(cr, x + 2.5, y + 6, 40, 41, 14);
    Paint(cr, Shade(colour, -0.25), 2.5);
    RoundRect(cr, x + 2.5, y + 2.5, 40, 40, 14);
    Paint(cr, colour, 2.5);
    Shine(cr, x + 14, y + 10, 8, 3.5, 0);
    cairo_save(cr);
    cairo_translate(cr, x + 22.5, y + 22.5);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 11, 0);
    cairo_line_to(cr, -4, -12);
    cairo_line_to(cr, -4, -5);
    cairo_line_to(cr, -11, -5);
    cairo_line_to(cr, -11, 5);
    cairo_line_to(cr, -4, 5);
    cairo_line_to(cr, -4, 12);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint(cr, pal::white, 2.2);
}

} // namespace

void PaintMemoryLogo(cairo_t* cr) {
    At(cr, 30, 62, 0.62, [](cairo_t* c) {
        cairo_translate(c, 40, 40);
        cairo_rotate(c, -0.2);
        cairo_translate(c, -40, -40);
        RoundRect(c, 2.5, 2.5, 75, 75, 12);
        Paint(c, Hex(0xff9fc0));
        At(c, 8, 8, 1.0, DrawFlowerBack);
    });
    At(cr, 118, 62, 0.62, [](cairo_t* c) {
        cairo_translate(c, 40, 40);
        cairo_rotate(c, 0.2);
        cairo_translate(c, -40, -40);
        DrawCardFace(c, 0);
    });
    DrawTitle(cr, "Memory", 100, 54, 40, 0);
}

void PaintMusicLogo(cairo_t* cr) {
    cairo_move_to(cr, 10, 118);
    cairo_curve_to(cr, 80, 96, 170, 140, 250, 112);
    Ink(cr, 5, Hex(0xffd23a));
    Note(cr, 30, 128, 34, Hex(0xff6fae));
    Note(cr, 118, 140, 30, Hex(0x4aa8f0), true);
    Note(cr, 214, 132, 34, Hex(0x5ac86a));
    StarPath(cr, 238, 26, 12, 5.5, 0.2);
    Paint(cr, pal::yellow, 2);
    StarPath(cr, 20, 22, 9, 4, -0.2);
    Paint(cr, Hex(0xffb3d9), 2);
    DrawTitle(cr, "Musical", 130, 76, 50, 3);
}

void PaintSliceMenu(cairo_t* cr) {
    // The logo, (0, 0)-(200, 250); SliceGame shows only its top 240 rows.
    DrawTitle(cr, "Pikoro", 100, 56, 46, 0);
    At(cr, 2, 100, 0.78, DrawDog);
    At(cr, 98, 100, 0.78, DrawPig);
    StarPath(cr, 100, 84, 10, 4.5);
    Paint(cr, pal::yellow, 2);
    // The stage behind the target animal, (270, 20)-(540, 280).
    RoundRect(cr, 273, 23, 264, 254, 26);
    Paint(cr, Hex(0xffb347), 3);
    RoundRect(cr, 287, 37, 236, 226, 16);
    Paint(cr, Hex(0xfff6e3), 2.5);
    const double studs[][2] = {{280, 30}, {530, 30}, {280, 270}, {530, 270}};
    for (const auto& s : studs) {
        StarPath(cr, s[0], s[1], 9, 4);
        Paint(cr, pal::yellow, 2);
    }
    // The four buttons.
    ArrowButton(cr, 213, 248, -M_PI / 2, Hex(0x4aa8f0));
    ArrowButton(cr, 213, 413, M_PI / 2, Hex(0x4aa8f0));
    ArrowButton(cr, 275, 413, M_PI, Hex(0x5ac86a));
    ArrowButton(cr, 320, 413, 0, Hex(0x5ac86a));
}

void PaintLauncherLogo(cairo_t* cr) {
    // The launcher window's banner, 380 x 140: the dog and the pig on either side of the name.
    At(cr, 0, 18, 0.86, DrawDog);
    At(cr, 270, 18, 0.86, DrawPig);
    DrawTitle(cr, "Pikoro", 190, 92, 58, 0);
    StarPath(cr, 120, 22, 10, 4.5, 0.2);
    Paint(cr, pal::yellow, 2);
    StarPath(cr, 262, 122, 8, 3.6, -0.2);
    Paint(cr, Hex(0xffb3d9), 2);
}
