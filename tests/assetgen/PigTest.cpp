// Morpion's opponent, the pig of the music animals' row: its curly tail makes a full loop, so the
// loop closes round a small hole that shows the background through it.
#include "Image.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Transparent pixels of the cell (x0, 0)-(x0 + 128, 128) that no transparent path joins to the
// cell's border: the holes inside the figure.
int EnclosedTransparentPixels(const Image& img, int x0) {
    constexpr int kCell = 128;
    auto clear = [&](int x, int y) { return img.Alpha(x0 + x, y) < 128; };
    std::vector<char> reached(kCell * kCell, 0);
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < kCell; ++i)
        for (const auto& [x, y] :
             {std::pair{i, 0}, std::pair{i, kCell - 1}, std::pair{0, i}, std::pair{kCell - 1, i}})
            if (clear(x, y) && !reached[y * kCell + x]) {
                reached[y * kCell + x] = 1;
                todo.push_back({x, y});
            }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [dx, dy] :
             {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kCell || ny >= kCell || reached[ny * kCell + nx] ||
                !clear(nx, ny))
                continue;
            reached[ny * kCell + nx] = 1;
            todo.push_back({nx, ny});
        }
    }
    int enclosed = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            enclosed += clear(x, y) && !reached[y * kCell + x];
    return enclosed;
}

TEST(Pig, CurlyTailLoopsRoundAHole) {
    Image animals;
    ASSERT_TRUE(animals.Load(GeneratedPath("gfx/musicgame/animals.tga")));
    ASSERT_EQ(animals.w, 640);
    EXPECT_GE(EnclosedTransparentPixels(animals, 128), 10);
}

} // namespace
