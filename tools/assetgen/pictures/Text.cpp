// Titles in the rounded Comfortaa font from the distribution, each letter its own bright colour.
#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cairo-ft.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <mutex>

using namespace kit;

namespace {

// The bold Comfortaa face, found by fontconfig; the program stops if it is not installed, since
// any other font would silently change every title.
cairo_font_face_t* TitleFace() {
    static cairo_font_face_t* face = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("Comfortaa:bold"));
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result;
        FcPattern* got = FcFontMatch(nullptr, want, &result);
        FcChar8* family = nullptr;
        if (!got || FcPatternGetString(got, FC_FAMILY, 0, &family) != FcResultMatch ||
            std::strcmp(reinterpret_cast<const char*>(family), "Comfortaa") != 0) {
            std::fprintf(stderr, "assetgen: the Comfortaa font (fonts-comfortaa) is missing\n");
            std::exit(1);
        }
        face = cairo_ft_font_face_create_for_pattern(got);
        FcPatternDestroy(got);
        FcPatternDestroy(want);
    });
    return face;
}

const Rgb kLetterColours[] = {Hex(0xff5a5a), Hex(0xffa53a), Hex(0xffd23a), Hex(0x6cd05a),
                              Hex(0x3ab8f0), Hex(0x9b6be6), Hex(0xff6fae)};

} // namespace

void DrawTitle(cairo_t* cr, const char* text, double cx, double y, double size, double hueShift) {
    cairo_save(cr);
    cairo_set_font_face(cr, TitleFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    const double x0 = cx - ext.x_advance / 2;
    const size_t n = std::strlen(text);
    const int shift = static_cast<int>(hueShift);
    // Outline all letters first, thick, so that neighbours never cover each other's colour.
    // A white sticker edge round a dark outline reads on light and dark backgrounds alike.
    cairo_move_to(cr, x0, y);
    cairo_text_path(cr, text);
    Ink(cr, size * 0.16 + 8, pal::white);
    cairo_move_to(cr, x0, y);
    cairo_text_path(cr, text);
    Ink(cr, size * 0.16 + 2);
    double x = x0;
    for (size_t i = 0; i < n; ++i) {
        const char one[2] = {text[i], 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, text, &ext);
        cairo_text_extents(cr, one, &e);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, one);
        Paint(cr, kLetterColours[(i + shift) % 7], 0);
        // A shine on the upper part of the letter.
        cairo_save(cr);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, one);
        cairo_clip(cr);
        cairo_rectangle(cr, x, y - size, e.x_advance, size * 0.42);
        Fill(cr, pal::white, 0.25);
        cairo_restore(cr);
        x += e.x_advance;
    }
    cairo_restore(cr);
}
