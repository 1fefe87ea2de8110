// The cover map of a picture and the pieces a draw of part of it is made of.
#include "graphics/CoverMap.h"

#include <algorithm>
#include <limits>

namespace {
// What the software renderer spends, in instructions, on one more quad, on a pixel blended and
// on a pixel copied without blending (measured on the menu's frame).
constexpr long kQuadCost = 2200;
constexpr long kBlendedPixelCost = 32;
constexpr long kCopiedPixelCost = 28;
// The most cell rows one group of pieces spans.
constexpr int kMostGroupRows = 16;

// How the texels of one cell, clipped to the picture, cover it.
CellCover CoverOfCell(const uint8_t* rgba, int x0, int y0, int x1, int y1, int rowTexels) {
    // The alphas or-ed and and-ed together: any texel covered, every texel opaque.
    uint8_t anyAlpha = 0;
    uint8_t allAlpha = 255;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = rgba + (static_cast<size_t>(rowTexels) * y + x0) * 4;
        for (int x = x0; x < x1; ++x, row += 4) {
            anyAlpha |= row[3];
            allAlpha &= row[3];
        }
    }
    return allAlpha == 255 ? CellCover::Opaque
           : anyAlpha != 0 ? CellCover::Partial
                           : CellCover::Empty;
}

// The source rectangle in cells: texel edges, and for each cell row whether a cell is covered at
// all and whether it is opaque.
class CellRows {
  public:
    CellRows(const CoverMap& map, int left, int top, int right, int bottom)
        : map(map), left(left), top(top), right(right), bottom(bottom),
          firstColumn(left / kCoverCell),
          columns((right + kCoverCell - 1) / kCoverCell - left / kCoverCell),
          firstRow(top / kCoverCell), rows((bottom + kCoverCell - 1) / kCoverCell - firstRow) {}

    CellCover At(int row, int column) const {
        return map.cells[static_cast<size_t>(firstRow + row) * map.columns + firstColumn + column];
    }
    int TexelX(int column) const {
        return std::clamp((firstColumn + column) * kCoverCell, left, right);
    }
    int TexelY(int row) const { return std::clamp((firstRow + row) * kCoverCell, top, bottom); }

    const CoverMap& map;
    const int left, top, right, bottom;
    const int firstColumn, columns, firstRow, rows;
};

// One group of cell rows drawn as up to three pieces: [first, last) holds every covered column,
// [opaqueFirst, opaqueLast) the longest run of columns opaque in every row of the group.
struct GroupSpan {
    int first = 0;
    int last = 0;
    int opaqueFirst = 0;
    int opaqueLast = 0;
};

// Columns of a rectangle as bits, 64 to a word.
using ColumnBits = std::vector<uint64_t>;

// The first column from c on whose bit is set (wanted) or clear, or columns when none is.
int NextColumn(const ColumnBits& bits, int c, int columns, bool wanted) {
    while (c < columns) {
        uint64_t word = bits[c / 64];
        word = wanted ? word : ~word;
        word &= ~uint64_t{0} << (c % 64);
        if (word != 0) {
            return std::min(columns, (c / 64) * 64 + __builtin_ctzll(word));
        }
        c = (c / 64 + 1) * 64;
    }
    return columns;
}

// The spans of the columns covered (any) and opaque (all) in a group of rows.
GroupSpan SpanOf(const ColumnBits& any, const ColumnBits& all, int columns) {
    GroupSpan span;
    span.first = NextColumn(any, 0, columns, true);
    for (int c = span.first; c < columns;) {
        const int end = NextColumn(any, c, columns, false);
        span.last = end;
        c = NextColumn(any, end, columns, true);
    }
    for (int c = NextColumn(all, 0, columns, true); c < columns;
         c = NextColumn(all, c, columns, true)) {
        const int end = NextColumn(all, c, columns, false);
        if (end - c > span.opaqueLast - span.opaqueFirst) {
            span.opaqueFirst = c;
            span.opaqueLast = end;
        }
        c = end;
    }
    return span;
}

// What drawing the group of texel height h costs, its opaque run taken apart where that pays.
long CostOf(const CellRows& cells, GroupSpan& span, int h) {
    if (span.first >= span.last) {
        return 0;
    }
    const long whole = cells.TexelX(span.last) - cells.TexelX(span.first);
    const long opaque = cells.TexelX(span.opaqueLast) - cells.TexelX(span.opaqueFirst);
    const long together = kQuadCost + kBlendedPixelCost * whole * h;
    const int quads = 1 + (span.opaqueFirst > span.first) + (span.opaqueLast < span.last);
    const long apart = kQuadCost * quads + kBlendedPixelCost * (whole - opaque) * h +
                       kCopiedPixelCost * opaque * h;
    if (opaque == 0 || apart >= together) {
        span.opaqueFirst = span.opaqueLast = 0;
        return together;
    }
    return apart;
}

void AddPieces(const CellRows& cells, const GroupSpan& span, int y0, int y1,
               std::vector<CoverPiece>& pieces) {
    const auto add = [&](int c0, int c1, bool opaque) {
        if (c0 < c1) {
            pieces.push_back({cells.TexelX(c0), y0, cells.TexelX(c1), y1, opaque});
        }
    };
    if (span.opaqueFirst < span.opaqueLast) {
        add(span.first, span.opaqueFirst, false);
        add(span.opaqueFirst, span.opaqueLast, true);
        add(span.opaqueLast, span.last, false);
    } else {
        add(span.first, span.last, false);
    }
}
} // namespace

CoverMap MapCover(const uint8_t* rgba, int w, int h, int rowTexels) {
    CoverMap map;
    map.width = w;
    map.height = h;
    map.columns = (w + kCoverCell - 1) / kCoverCell;
    map.rows = (h + kCoverCell - 1) / kCoverCell;
    map.cells.resize(static_cast<size_t>(map.columns) * map.rows);
    for (int cy = 0; cy < map.rows; ++cy) {
        for (int cx = 0; cx < map.columns; ++cx) {
            const int x0 = cx * kCoverCell;
            const int y0 = cy * kCoverCell;
            map.cells[static_cast<size_t>(cy) * map.columns + cx] =
                CoverOfCell(rgba, x0, y0, std::min(w, x0 + kCoverCell),
                            std::min(h, y0 + kCoverCell), rowTexels);
        }
    }
    return map;
}

bool IsWhollyOpaque(const CoverMap& map) {
    return std::all_of(map.cells.begin(), map.cells.end(),
                       [](CellCover c) { return c == CellCover::Opaque; });
}

CoverPiece LargestOpaquePiece(const CoverMap& map, int left, int top, int right, int bottom) {
    CoverPiece best{0, 0, 0, 0, true};
    if (left < 0 || top < 0 || right > map.width || bottom > map.height || left >= right ||
        top >= bottom) {
        return best;
    }
    const CellRows cells(map, left, top, right, bottom);
    // For each column, the opaque cells ending at the current row; the largest rectangle under
    // that histogram is found with a stack of rising heights.
    std::vector<int> heights(static_cast<size_t>(cells.columns) + 1, 0);
    long bestArea = 0;
    for (int row = 0; row < cells.rows; ++row) {
        for (int c = 0; c < cells.columns; ++c) {
            heights[c] = cells.At(row, c) == CellCover::Opaque ? heights[c] + 1 : 0;
        }
        std::vector<int> rising;
        for (int c = 0; c <= cells.columns; ++c) {
            while (!rising.empty() && heights[rising.back()] >= heights[c]) {
                const int h = heights[rising.back()];
                rising.pop_back();
                const int first = rising.empty() ? 0 : rising.back() + 1;
                const CoverPiece p{cells.TexelX(first), cells.TexelY(row + 1 - h), cells.TexelX(c),
                                   cells.TexelY(row + 1), true};
                const long area = static_cast<long>(p.right - p.left) * (p.bottom - p.top);
                if (area > bestArea) {
                    bestArea = area;
                    best = p;
                }
            }
            rising.push_back(c);
        }
    }
    return best;
}

bool CoverPiecesOf(const CoverMap& map, int left, int top, int right, int bottom,
                   std::vector<CoverPiece>& pieces) {
    pieces.clear();
    if (left < 0 || top < 0 || right > map.width || bottom > map.height || left >= right ||
        top >= bottom) {
        return false;
    }
    const CellRows cells(map, left, top, right, bottom);
    // cheapest[j]: the least cost of rows [0, j); start[j] and span[j]: its last group.
    std::vector<long> cheapest(cells.rows + 1, std::numeric_limits<long>::max());
    std::vector<int> start(cells.rows + 1, 0);
    std::vector<GroupSpan> spans(cells.rows + 1);
    const size_t words = (static_cast<size_t>(cells.columns) + 63) / 64;
    std::vector<ColumnBits> rowAny(cells.rows, ColumnBits(words, 0));
    std::vector<ColumnBits> rowAll(cells.rows, ColumnBits(words, 0));
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.columns; ++c) {
            const CellCover cover = cells.At(r, c);
            rowAny[r][c / 64] |= uint64_t{cover != CellCover::Empty} << (c % 64);
            rowAll[r][c / 64] |= uint64_t{cover == CellCover::Opaque} << (c % 64);
        }
    }
    ColumnBits any(words);
    ColumnBits all(words);
    cheapest[0] = 0;
    for (int j = 0; j < cells.rows; ++j) {
        std::fill(any.begin(), any.end(), 0);
        std::fill(all.begin(), all.end(), ~uint64_t{0});
        for (int i = j; i >= 0 && i > j - kMostGroupRows; --i) {
            for (size_t w = 0; w < words; ++w) {
                any[w] |= rowAny[i][w];
                all[w] &= rowAll[i][w];
            }
            GroupSpan span = SpanOf(any, all, cells.columns);
            const long cost =
                cheapest[i] + CostOf(cells, span, cells.TexelY(j + 1) - cells.TexelY(i));
            if (cost < cheapest[j + 1]) {
                cheapest[j + 1] = cost;
                start[j + 1] = i;
                spans[j + 1] = span;
            }
        }
    }
    for (int j = cells.rows; j > 0; j = start[j]) {
        AddPieces(cells, spans[j], cells.TexelY(start[j]), cells.TexelY(j), pieces);
    }
    return true;
}

const std::vector<CoverPiece>* CoverPieceCache::PiecesOf(const CoverMap& map, int left, int top,
                                                         int right, int bottom) {
    for (const Entry& e : entries) {
        if (e.left == left && e.top == top && e.right == right && e.bottom == bottom) {
            return &e.pieces;
        }
    }
    std::vector<CoverPiece> pieces;
    if (!CoverPiecesOf(map, left, top, right, bottom, pieces)) {
        return nullptr;
    }
    if (entries.size() < kCachedRectangles) {
        entries.push_back({left, top, right, bottom, std::move(pieces)});
        return &entries.back().pieces;
    }
    Entry& reused = entries[next];
    next = (next + 1) % kCachedRectangles;
    reused = {left, top, right, bottom, std::move(pieces)};
    return &reused.pieces;
}

void CoverPieceCache::Clear() {
    entries.clear();
    next = 0;
}
