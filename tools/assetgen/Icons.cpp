// The desktop icon, drawn with the figures of the games and written as PNG and SVG.
#include "Icons.h"

#include "pictures/Kit.h"
#include "pictures/Painters.h"

#include <cairo-svg.h>
#include <cstdio>
#include <filesystem>

namespace {
using namespace kit;

// Side of the picture the small icons are shrunk from: the pig's own size in the games, so its
// outlines are as thick as there.
constexpr int kMasterSize = 128;

// A square image surface of the icon drawn at that size.
cairo_surface_t* RenderIcon(int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    PaintIcon(cr, size);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The master picture shrunk to size pixels.
cairo_surface_t* Shrink(cairo_surface_t* master, int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    const double scale = static_cast<double>(size) / kMasterSize;
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, master, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

bool MakeFolder(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return !ec;
}
} // namespace

void PaintIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / 128.0, size / 128.0);
    // A sky tile with a strip of grass, the pig standing on it.
    RoundRect(cr, 4, 4, 120, 120, 26);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 4, 0, 124);
    cairo_pattern_add_color_stop_rgb(sky, 0, pal::sky.r, pal::sky.g, pal::sky.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, pal::cream.r, pal::cream.g, pal::cream.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Ellipse(cr, 64, 132, 90, 30);
    Fill(cr, pal::lime);
    cairo_restore(cr);
    RoundRect(cr, 4, 4, 120, 120, 26);
    Ink(cr, kLine * size / 128.0);
    At(cr, 14, 12, 100.0 / 128.0, DrawPig);
    cairo_restore(cr);
}

bool WriteIcons(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path theme = fs::path(dir) / "hicolor";
    bool ok = true;
    cairo_surface_t* master = RenderIcon(kMasterSize);
    for (const int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = theme / folder / "apps" / (name + ".png");
        // Larger sizes are drawn afresh; smaller ones are the master shrunk.
        cairo_surface_t* s = size > kMasterSize ? RenderIcon(size) : Shrink(master, size);
        ok &= MakeFolder(file) &&
              cairo_surface_write_to_png(s, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
    }
    cairo_surface_destroy(master);

    const fs::path svg = theme / "scalable" / "apps" / (name + ".svg");
    if (!MakeFolder(svg)) {
        return false;
    }
    cairo_surface_t* vector = cairo_svg_surface_create(svg.string().c_str(), 256, 256);
    cairo_svg_surface_restrict_to_version(vector, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(vector);
    PaintIcon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(vector);
    ok &= cairo_surface_status(vector) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(vector);
    if (!ok) {
        std::fprintf(stderr, "assetgen: cannot write the icons under %s\n", theme.string().c_str());
    }
    return ok;
}
