// Matching's rules driven directly, with the real drop sound and the turn's input handed over as
// a value: the deal, the snap onto a silhouette, and picking up, moving and letting go of an
// animal.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "DealByHand.h"
#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using matching::draggedShape;

class MatchingRules : public ::testing::Test {
  protected:
    void SetUp() override {
        snd_ClickDepose = NewEffect("data\\audio\\click2.ogg", 100);
        draggedShape = -1;
        pikoro::srand(1);
        Matching_InitCards();
    }
    void TearDown() override {
        Release(snd_ClickDepose);
        screen::ClearInput();
    }
    // From now on the turn's pointer is at (x, y), the button held or not.
    void PointerAt(int x, int y, bool button) {
        turn = TurnInput();
        turn.pointerX = static_cast<int16_t>(x);
        turn.pointerY = static_cast<int16_t>(y);
        turn.button = button;
    }
    TurnInput turn;
};

} // namespace

// Each deal draws its animals independently (so some repeat), puts the silhouettes in their
// fixed places, the animals home in the row, and mixes the row; opacity and a held animal stay.
TEST_F(MatchingRules, ADealDrawsFiveAnimalsAndMixesTheRow) {
    const float places[5][2] = {{200, 20}, {340, 20}, {120, 170}, {260, 170}, {400, 170}};
    int repeated = 0;
    for (unsigned seed = 0; seed < 300; ++seed) {
        HandDeal deal = DealByHand(seed);
        std::vector<int>& silhouettes = deal.silhouettes;
        std::vector<int>& row = deal.row;
        matching::matchAlpha = 0.35f;
        draggedShape = 2;
        matching::_wonGame = 5;
        shapes[1].done = destshapes[3].done = true;
        shapes[4].returnT = 0.5f;
        pikoro::srand(seed);
        Matching_InitCards();
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(destshapes[i].animal, silhouettes[i]) << "seed " << seed;
            ASSERT_EQ(shapes[i].animal, row[i]) << "seed " << seed;
            EXPECT_EQ(destshapes[i].x, places[i][0]);
            EXPECT_EQ(destshapes[i].y, places[i][1]);
            EXPECT_FALSE(destshapes[i].done);
            EXPECT_EQ(shapes[i].x, 128 * i);
            EXPECT_EQ(shapes[i].homeX, 128 * i);
            EXPECT_EQ(shapes[i].y, 350);
            EXPECT_EQ(shapes[i].homeY, 350);
            EXPECT_EQ(shapes[i].returnT, 0);
            EXPECT_FALSE(shapes[i].done);
        }
        std::sort(silhouettes.begin(), silhouettes.end());
        std::sort(row.begin(), row.end());
        EXPECT_EQ(silhouettes, row) << "the row holds the silhouettes' animals";
        repeated += std::set<int>(row.begin(), row.end()).size() < 5;
        EXPECT_EQ(matching::_wonGame, 0);
        EXPECT_EQ(matching::matchAlpha, 0.35f);
        EXPECT_EQ(draggedShape, 2);
    }
    EXPECT_GT(repeated, 0) << "no deal held an animal twice";
}

// An animal snaps onto a free silhouette of its own animal when its corner, truncated, lies
// within 19 pixels in both x and y; at 20 it does not.
TEST_F(MatchingRules, AnAnimalSnapsWithinNineteenPixels) {
    const struct {
        float dx, dy;
        bool snaps;
    } cases[] = {
        {0, 0, true},     {19, 19, true},     {-19, -19, true}, {19, -19, true},
        {19.9f, 0, true}, {20, 0, false},     {0, 20, false},   {-20, 0, false},
        {0, -20, false},  {-19.5f, 0, false}, {25, 3, false},   {-19.4f, 19.99f, false},
    };
    for (const auto& c : cases) {
        Matching_InitCards();
        destshapes[3].animal = shapes[1].animal = 2;
        for (int k : {0, 1, 2, 4}) {
            destshapes[k].animal = 4;
        }
        shapes[1].x = destshapes[3].x + c.dx;
        shapes[1].y = destshapes[3].y + c.dy;
        const float x = shapes[1].x, y = shapes[1].y;
        const short k = doSnapping(1);
        EXPECT_EQ(k, c.snaps ? 3 : -1) << c.dx << ", " << c.dy;
        EXPECT_EQ(shapes[1].x, c.snaps ? destshapes[3].x : x);
        EXPECT_EQ(shapes[1].y, c.snaps ? destshapes[3].y : y);
    }
}

// Another animal's silhouette or a filled one takes nothing; of two fitting silhouettes in reach
// the lower index wins, the other one once the first is filled.
TEST_F(MatchingRules, TheFirstFittingSilhouetteWins) {
    for (MatchShape& place : destshapes) {
        place.animal = 0;
    }
    destshapes[0].animal = 1;
    destshapes[2] = destshapes[4];
    destshapes[2].x = destshapes[4].x + 10;
    destshapes[2].y = destshapes[4].y + 10;
    shapes[3].animal = 0;
    shapes[3].x = destshapes[4].x + 5;
    shapes[3].y = destshapes[4].y + 5;
    EXPECT_EQ(doSnapping(3), 2);
    destshapes[2].done = true;
    EXPECT_EQ(doSnapping(3), 4);
    destshapes[4].done = true;
    EXPECT_EQ(doSnapping(3), -1);
    // On the silhouette of another animal.
    shapes[3].x = destshapes[0].x;
    shapes[3].y = destshapes[0].y;
    EXPECT_EQ(doSnapping(3), -1);
}

// The grab area is 129 x 129 pixels from the animal's corner, edges included, although the
// picture is 130 high; a placed animal cannot be picked up; of two overlapping animals the
// lower index is picked.
TEST_F(MatchingRules, WhereAPressPicksUpAnAnimal) {
    // Animal 2 is at (256, 350).
    const struct {
        int x, y, picked;
    } cases[] = {
        {256, 350, 2},  {384, 350, 2}, {256, 478, 2},  {384, 478, 2},
        {320, 400, 2},  {385, 400, 3}, {255, 400, -1}, {300, 479, -1},
        {300, 349, -1}, {639, 478, 4}, {100, 200, -1},
    };
    for (const auto& c : cases) {
        Matching_InitCards();
        draggedShape = -1;
        shapes[1].x = 0; // away from the edge it shares with animal 2
        PointerAt(c.x, c.y, true);
        dragShape(turn);
        EXPECT_EQ(draggedShape, c.picked) << c.x << ", " << c.y;
    }
    Matching_InitCards();
    draggedShape = -1;
    shapes[2].done = true;
    PointerAt(320, 400, true);
    dragShape(turn);
    EXPECT_EQ(draggedShape, -1) << "a placed animal stays";
    shapes[2].done = false;
    shapes[4].x = shapes[2].x + 10; // flying home over animal 2
    dragShape(turn);
    EXPECT_EQ(draggedShape, 2);
    draggedShape = -1;
    shapes[1].x = shapes[2].x - 10;
    dragShape(turn);
    EXPECT_EQ(draggedShape, 1);
}

// A held animal keeps its grip: its corner at the pointer less (75, 90); it clicks onto a
// fitting silhouette in reach while still held and leaves it when moved farther.
TEST_F(MatchingRules, AHeldAnimalFollowsThePointer) {
    shapes[0].animal = destshapes[1].animal = 3;
    for (int k : {0, 2, 3, 4}) {
        destshapes[k].animal = 1;
    }
    PointerAt(60, 400, true);
    dragShape(turn);
    ASSERT_EQ(draggedShape, 0);
    EXPECT_EQ(shapes[0].x, 0) << "the press itself does not move it";
    PointerAt(100, 200, true);
    dragShape(turn);
    EXPECT_EQ(shapes[0].x, 25);
    EXPECT_EQ(shapes[0].y, 110);
    PointerAt(340 + 75 + 12, 20 + 90 - 7, true);
    dragShape(turn);
    EXPECT_EQ(shapes[0].x, 340);
    EXPECT_EQ(shapes[0].y, 20);
    EXPECT_FALSE(destshapes[1].done) << "only letting go places it";
    PointerAt(340 + 75 + 30, 20 + 90, true);
    dragShape(turn);
    EXPECT_EQ(shapes[0].x, 370);
    EXPECT_EQ(draggedShape, 0);
}

// Let go: the drop click sounds in every case; in reach of its silhouette the animal is placed,
// elsewhere (another animal's silhouette included) it starts its flight home from the pointer's
// grip point.
TEST_F(MatchingRules, LettingGo) {
    const struct {
        const char* name;
        int x, y; // the pointer when the button goes up, last held at the same place
        bool placed;
    } cases[] = {
        {"on its silhouette, 19 off", 200 + 75 + 19, 20 + 90 + 19, true},
        {"20 off", 200 + 75 + 20, 20 + 90, false},
        {"on another animal's silhouette", 340 + 75, 20 + 90, false},
        {"in the row", 500, 420, false},
    };
    for (const auto& c : cases) {
        Matching_InitCards();
        draggedShape = -1;
        shapes[2].animal = destshapes[0].animal = 0;
        for (int k = 1; k < 5; ++k) {
            destshapes[k].animal = 4;
        }
        PointerAt(300, 400, true);
        dragShape(turn);
        ASSERT_EQ(draggedShape, 2);
        PointerAt(c.x, c.y, true);
        dragShape(turn);
        snd_ClickDepose->Stop();
        PointerAt(c.x, c.y, false);
        dragShape(turn);
        EXPECT_EQ(draggedShape, -1) << c.name;
        EXPECT_TRUE(snd_ClickDepose->IsPlaying()) << c.name;
        EXPECT_EQ(shapes[2].done, c.placed) << c.name;
        EXPECT_EQ(destshapes[0].done, c.placed) << c.name;
        EXPECT_EQ(shapes[2].returnT, c.placed ? 0 : 1) << c.name;
        EXPECT_EQ(shapes[2].dropX, c.x - 75) << c.name;
        EXPECT_EQ(shapes[2].dropY, c.y - 90) << c.name;
    }
    // With nothing held, the button up does nothing and sounds nothing.
    snd_ClickDepose->Stop();
    dragShape(turn);
    EXPECT_FALSE(snd_ClickDepose->IsPlaying());
}
