// A contact sheet: every generated picture on a checkerboard, labelled with its name and size.
#include "ContactSheet.h"

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <stb_image.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Item {
    std::string name;
    int w = 0, h = 0;
    cairo_surface_t* surface = nullptr;
    double x = 0, y = 0;
};

constexpr int kSheetWidth = 1700;
constexpr int kGap = 16;
constexpr int kLabel = 20;

cairo_surface_t* LoadPremultiplied(const std::string& path, int& w, int& h) {
    int n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!px)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo wants a flush before its pixels are touched directly and cairo_surface_mark_dirty
    // afterwards; without them it may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Rows are found by cairo's stride, which may be larger than w * 4.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + (y * w + x) * 4;
            const uint32_t a = p[3];
            // Cairo's ARGB32 holds colours already multiplied by alpha. Adding 127 rounds to the
            // nearest step: c = 200 with a = 128 gives 25727 / 255 = 100.
            auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    stbi_image_free(px);
    return s;
}

void SetLabelFont(cairo_t* cr) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
}

// The file name below "gfx/" and the size.
std::string Label(const Item& it) {
    return it.name.substr(4) + "  " + std::to_string(it.w) + " x " + std::to_string(it.h);
}

} // namespace

bool WriteContactSheet(const std::string& dataDir, const std::string& pngPath) {
    std::vector<Item> items;
    const fs::path root = fs::path(dataDir) / "gfx";
    if (!fs::is_directory(root))
        return false;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".tga") {
            Item it;
            it.name = fs::relative(e.path(), dataDir).generic_string();
            it.surface = LoadPremultiplied(e.path().string(), it.w, it.h);
            if (!it.surface) {
                std::fprintf(stderr, "assetgen: cannot read %s\n", e.path().string().c_str());
                return false;
            }
            items.push_back(it);
        }
    }
    // Tallest first, packed into shelves.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // The name breaks ties, as directory iteration has no fixed order and the sheet would
        // otherwise vary between runs.
        return a.h != b.h ? a.h > b.h : a.name < b.name;
    });
    // Measuring text needs a context before the sheet exists, so a one-pixel surface lends one.
    // Both contexts go through SetLabelFont, so the measured widths fit the drawn labels.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* measure = cairo_create(probe);
    SetLabelFont(measure);
    double x = kGap, y = kGap, shelf = 0;
    for (auto& it : items) {
        cairo_text_extents_t ext;
        cairo_text_extents(measure, Label(it).c_str(), &ext);
        const double width = std::max<double>(it.w, ext.x_advance);
        // At x = 1500 a width of 190 makes 1706, over 1700, so the picture opens a new shelf below
        // the labels of the last one.
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            y += shelf + kLabel + kGap;
            shelf = 0;
        }
        it.x = x;
        it.y = y;
        x += width + kGap;
        shelf = std::max<double>(shelf, it.h);
    }
    cairo_destroy(measure);
    cairo_surface_destroy(probe);
    // With no pictures this is 16 + 0 + 20 + 16 = 52, so an empty gfx folder still gives a sheet.
    const int height = static_cast<int>(y + shelf + kLabel + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.24);
    cairo_paint(cr);
    SetLabelFont(cr);
    for (const auto& it : items) {
        for (int cy = 0; cy < it.h; cy += 8) {
            for (int cx = 0; cx < it.w; cx += 8) {
                const double v = ((cx / 8 + cy / 8) % 2) ? 0.8 : 0.62;
                cairo_set_source_rgb(cr, v, v, v);
                // Squares are cut at the picture's edge: at a width of 300 the last one starts at
                // 296 and is 4 wide.
                cairo_rectangle(cr, it.x + cx, it.y + cy, std::min(8, it.w - cx),
                                std::min(8, it.h - cy));
                cairo_fill(cr);
            }
        }
        cairo_set_source_surface(cr, it.surface, it.x, it.y);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, it.x, it.y + it.h + 14);
        cairo_show_text(cr, Label(it).c_str());
        cairo_surface_destroy(it.surface);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}
