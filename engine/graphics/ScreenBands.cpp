// The screen minus the opaque rectangles, cut in bands.
#include "graphics/ScreenBands.h"

#include <algorithm>
#include <utility>

namespace {
// The hole clipped to the screen; empty (right <= left or bottom <= top) when outside it.
ScreenRect Clipped(const ScreenRect& r, int width, int height) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
            std::min(r.bottom, height)};
}

// The spans of the band [top, bottom) between the holes that cross it whole.
std::vector<std::pair<int, int>> SpansOfBand(int width, int top, int bottom,
                                             const std::vector<ScreenRect>& holes) {
    std::vector<std::pair<int, int>> covered;
    for (const ScreenRect& h : holes) {
        // Bands are cut at every hole's top and bottom, so a hole either crosses a band whole or
        // misses it; none covers part of its height.
        if (h.top <= top && h.bottom >= bottom) {
            covered.emplace_back(h.left, h.right);
        }
    }
    std::sort(covered.begin(), covered.end());
    std::vector<std::pair<int, int>> spans;
    int x = 0;
    for (const auto& c : covered) {
        if (c.first > x) {
            spans.emplace_back(x, c.first);
        }
        // Holes may overlap or nest, so x never moves back: after 0 to 10, a hole from 2 to 5
        // leaves it at 10.
        x = std::max(x, c.second);
    }
    if (x < width) {
        spans.emplace_back(x, width);
    }
    return spans;
}
} // namespace

// On a 100 x 100 screen, a hole from (20, 30) to (60, 70) cuts bands at 30 and 70 and yields four
// rectangles: full width above, 0 to 20 and 60 to 100 beside it, full width below.
std::vector<ScreenRect> RectanglesAround(int width, int height,
                                         const std::vector<ScreenRect>& holes) {
    std::vector<ScreenRect> inside;
    // The screen's own edges make one band of the whole screen when no hole is inside it.
    std::vector<int> edges = {0, height};
    for (const ScreenRect& h : holes) {
        const ScreenRect c = Clipped(h, width, height);
        if (c.right > c.left && c.bottom > c.top) {
            inside.push_back(c);
            edges.push_back(c.top);
            edges.push_back(c.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    // Holes sharing an edge would otherwise produce bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<ScreenRect> rects;
    // Held as indices because rects may reallocate as it grows.
    std::vector<size_t> above; // the rectangles of the band above, for joining
    for (size_t b = 0; b + 1 < edges.size(); ++b) {
        std::vector<size_t> here;
        for (const auto& span : SpansOfBand(width, edges[b], edges[b + 1], inside)) {
            const auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
                return rects[i].left == span.first && rects[i].right == span.second;
            });
            if (same != above.end()) {
                // Stretching the earlier rectangle down keeps one rectangle for a span that
                // continues unchanged.
                rects[*same].bottom = edges[b + 1];
                here.push_back(*same);
            } else {
                rects.push_back({span.first, edges[b], span.second, edges[b + 1]});
                here.push_back(rects.size() - 1);
            }
        }
        // Only the band directly above can be joined, so a span interrupted by a hole starts a new
        // rectangle below it.
        above = std::move(here);
    }
    return rects;
}
