// Where a picture is empty, partly covered or opaque, in cells of 4 x 4 texels: a draw leaves out
// the empty cells, which blending would leave as they are, and draws the opaque ones without
// blending, which would give the same pixels for more work.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The side of a cell, in texels: the software renderer shades pixels in blocks of this side.
constexpr int kCoverCell = 4;

// How much of a cell the picture covers.
enum class CellCover : uint8_t { Empty, Partial, Opaque };

// The cells of one picture, row by row from the top-left.
struct CoverMap {
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<CellCover> cells;
};

// One rectangle of texels to draw, blended or (opaque) not.
struct CoverPiece {
    int left;
    int top;
    int right;
    int bottom;
    bool opaque;
};

// Maps the w x h picture at the start of the RGBA rows (rowTexels texels apart).
CoverMap MapCover(const uint8_t* rgba, int w, int h, int rowTexels);

// True when every cell of the map is opaque.
bool IsWhollyOpaque(const CoverMap& map);

// The pieces that draw the source rectangle for the least work: the cell rows are grouped, and
// each group drawn from its first column not empty to its last, with the longest run of columns
// opaque in all its rows as a piece of its own where that saves more than the quads cost. Replaces
// the contents of pieces; false, with none, when the rectangle is not wholly inside the picture.
bool CoverPiecesOf(const CoverMap& map, int left, int top, int right, int bottom,
                   std::vector<CoverPiece>& pieces);

// The largest rectangle of opaque cells in the source rectangle, clipped to it, in texels; empty
// (right <= left) when no cell of it is opaque or it is not wholly inside the picture.
CoverPiece LargestOpaquePiece(const CoverMap& map, int left, int top, int right, int bottom);

// The pieces of the rectangles drawn lately, so that a picture drawn every frame is cut once.
class CoverPieceCache {
  public:
    // The pieces of the rectangle (cut on first use), or null when the rectangle is not wholly
    // inside the picture.
    const std::vector<CoverPiece>* PiecesOf(const CoverMap& map, int left, int top, int right,
                                            int bottom);
    // Forgets every rectangle, for a new picture.
    void Clear();

  private:
    static constexpr size_t kCachedRectangles = 64;
    struct Entry {
        int left;
        int top;
        int right;
        int bottom;
        std::vector<CoverPiece> pieces;
    };
    std::vector<Entry> entries;
    size_t next = 0;
};
