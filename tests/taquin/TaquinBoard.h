// A Taquin board written as nine characters, slot 0 first: the piece digit, '.' for the hole; for
// the tests that read and lay out boards.
#pragma once
#include "games/TaquinState.h"

#include <cstdint>
#include <string>

// The board as nine characters.
inline std::string Board() {
    std::string pieces;
    for (const TaquinSlot& slot : JeuTaquin) {
        pieces += slot.piece == 8 ? '.' : static_cast<char>('0' + slot.piece);
    }
    return pieces;
}

// Lays out a board from the same notation, every piece at rest in its slot.
inline void SetBoard(const std::string& pieces) {
    for (int s = 0; s < 9; ++s) {
        const int piece = pieces[s] == '.' ? 8 : pieces[s] - '0';
        TaquinSlot& slot = JeuTaquin[s];
        slot.piece = static_cast<int16_t>(piece);
        slot.srcX = static_cast<int16_t>(piece % 3 * 100);
        slot.srcY = static_cast<int16_t>(piece / 3 * 100);
        slot.x = static_cast<int16_t>(270 + s % 3 * 100);
        slot.y = static_cast<int16_t>(90 + s / 3 * 100);
        slot.dx = slot.dy = 0;
    }
}
