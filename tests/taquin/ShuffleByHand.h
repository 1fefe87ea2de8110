// The shuffle of a Taquin board worked out by hand, for the tests: the board it leaves and the
// clicks that solve it again.
#pragma once
#include "platform/system/Random.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct HandShuffle {
    std::string board;         // slot 0 first: the piece digit, '.' for the hole
    std::vector<int> solution; // the slots to click, in order, to solve the board
    bool cancelled = false;    // the random slides undid themselves
};

// From the solved board, each drawn slot next to the hole slides into it; when the slides undo
// themselves, piece 7 goes into the hole.
inline HandShuffle ShuffleByHand(unsigned seed, int attempts) {
    HandShuffle shuffle;
    shuffle.board = "01234567.";
    std::vector<int> moves; // the slot each piece went to, which is where the hole was
    pikoro::srand(seed);
    for (int k = 0; k < attempts; ++k) {
        const int pick = pikoro::rand() % 9;
        const int hole = static_cast<int>(shuffle.board.find('.'));
        if (std::abs(pick % 3 - hole % 3) + std::abs(pick / 3 - hole / 3) == 1) {
            std::swap(shuffle.board[pick], shuffle.board[hole]);
            moves.push_back(hole);
        }
    }
    shuffle.cancelled = shuffle.board == "01234567.";
    if (shuffle.cancelled) {
        std::swap(shuffle.board[7], shuffle.board[8]);
        moves.push_back(8);
    }
    shuffle.solution.assign(moves.rbegin(), moves.rend());
    return shuffle;
}
