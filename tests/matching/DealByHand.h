// A Matching deal worked out by hand, for the tests: five animals drawn one by one for the
// silhouettes, then five exchanges along the row.
#pragma once
#include "platform/system/Random.h"

#include <utility>
#include <vector>

struct HandDeal {
    std::vector<int> silhouettes; // the animal of each silhouette, 0..4
    std::vector<int> row;         // the animal of each place in the bottom row
};

// The deal made after the generator was seeded with seed and drew `drawnBefore` numbers.
inline HandDeal DealByHand(unsigned seed, int drawnBefore = 0) {
    pikoro::srand(seed);
    for (int k = 0; k < drawnBefore; ++k) {
        pikoro::rand();
    }
    HandDeal deal;
    for (int i = 0; i < 5; ++i) {
        deal.silhouettes.push_back(pikoro::rand() % 5);
    }
    deal.row = deal.silhouettes;
    for (int j = 0; j < 5; ++j) {
        std::swap(deal.row[j], deal.row[pikoro::rand() % 5]);
    }
    return deal;
}
