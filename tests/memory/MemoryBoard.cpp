// The Memory tests' board knowledge, from the random generator and the jigsaw tables.
#include "MemoryBoard.h"

#include "games/MemoryState.h"
#include "games/PuzzlePieces.h"
#include "platform/system/Random.h"

#include <utility>

namespace memory_test {

std::array<int32_t, 16> DealFor(unsigned seed) {
    std::array<int32_t, 16> values{};
    for (int i = 0; i < 8; ++i) {
        values[i] = values[i + 8] = i;
    }
    // Reseeding here makes the deal depend on seed alone; the 10 * 16 * 16 = 2560 draws must keep
    // their number and order.
    pikoro::srand(seed);
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 0; j < 16; ++j) {
            for (int k = 0; k < 16; ++k) {
                // Drawing j itself moves nothing but still uses up a number.
                std::swap(values[j], values[pikoro::rand() % 16]);
            }
        }
    }
    return values;
}

int BackX(int i) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    // A piece from x1 = 10 to x2 = 110 gives the anchor's x + 52.
    return Memory_CardAnchor(i).x + (piece.x2 - piece.x1) / 2 + 2;
}

int BackY(int i) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    // Unlike the fixed 2 across, the shift down varies by piece.
    return Memory_CardAnchor(i).y + (piece.y2 - piece.y1) / 2 + piece.dy;
}

} // namespace memory_test
