// BlocGame in the real program, run headless from scripts: a pair picked at level 0 with its
// click and its chime, and a second pair that raises the level, seen in the field of the next
// visit. Where the blocks are comes from the game's own rules with the seed of its start.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"

#include "platform/system/Random.h"
#include "support/MenuEntry.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::MouseLine;
using replay::Played;

// The game is seeded with the turn of the press on its menu picture.
const replay::Entry kEntry = replay::EnterGame(replay::Game::BlocGame);

// Row 5 reaches the top in turn 515 and the field stands still from turn 516 to 635, row 6
// below it at y = 98.
constexpr int kPauseStart = 516;
constexpr int kPauseEnd = 635;

// Escape leaves at 700; the BlocGame picture pressed at 710 starts a second visit.
const replay::Entry kReturn = replay::EnterGame(replay::Game::BlocGame, 705, 710);
const std::string kLeaveAndReturn =
    "at 700 key escape down\nat 701 key escape up\n" + kReturn.Lines();
constexpr int kSecondVisitTop = 935; // its row 6 has reached the top by then

struct Point {
    int x, y;
};

// The centres of the blocks of rows 5 and 6 during the second pause, as the game deals them.
std::vector<Point> BlocsInSecondPause() {
    pikoro::srand(kEntry.startTurn);
    blocgame::curLevel = 0;
    BlocGame_CreateGrid();
    std::vector<Point> centres;
    for (int line : {5, 6}) {
        for (const Bloc& bloc : wholeGameBlocs.lines[line].blocs) {
            if (bloc.kind != BLOC_NONE) {
                centres.push_back({bloc.x + 41, (line == 5 ? 0 : 98) + 41});
            }
        }
    }
    return centres;
}

// Script lines that click (press, then release a turn later) at p in turn `turn`.
std::string ClickLines(int turn, Point p) {
    return MouseLine(turn - 5, p.x, p.y) + ButtonLine(turn, true) + ButtonLine(turn + 1, false);
}

// The clicks' releases: the first pair at 531 and 546, the second at 561 and 576.
constexpr int kRelease[4] = {531, 546, 561, 576};

// Clicks on the first (up to four) points, one at each release turn.
std::string Clicks(const std::vector<Point>& at) {
    std::string lines;
    for (size_t k = 0; k < at.size() && k < 4; ++k) {
        lines += ClickLines(kRelease[k] - 1, at[k]);
    }
    return lines;
}

} // namespace

// At level 0 any two blocks pair: the first pick is framed from its release with a click, the
// pair is found in the next frame after the second release, with the chime, and both spin away.
TEST(BlocGameReplay, APairAtLevelZeroClicksAndChimes) {
    const std::vector<Point> blocs = BlocsInSecondPause();
    ASSERT_GE(blocs.size(), 2u);
    const std::string before = kEntry.Lines() + MouseLine(10, 320, 470);
    const std::vector<int> captures = {kRelease[0] + 1, kRelease[1] + 2, kRelease[1] + 12};
    const Played pair =
        replay::PlayScript("blocgame-pair", before + Clicks({blocs[0], blocs[1]}), captures, 600);
    // The same two clicks on one block: picked, then unpicked, no pair.
    const Played twice =
        replay::PlayScript("blocgame-twice", before + Clicks({blocs[0], blocs[0]}), captures, 600);
    const Played none = replay::PlayScript("blocgame-none", before, {}, 600);

    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(pair.wav, none.wav), kRelease[0],
                              "the first click");
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(pair.wav, twice.wav), kRelease[1] + 1,
                              "the chime");
    replay::ExpectCapture(pair, kRelease[0] + 1, "blocgame", "first-pick");
    replay::ExpectCapture(pair, kRelease[1] + 2, "blocgame", "pair-found");
    replay::ExpectCapture(pair, kRelease[1] + 12, "blocgame", "pair-fading");
    EXPECT_GT(frames::CountDifferences(pair.At(kRelease[1] + 12), twice.At(kRelease[1] + 12)), 1000)
        << "the pair has spun away";
}

// A second pair raises the level: the next visit deals its rows at level 1, where one pair alone
// leaves them at level 0.
TEST(BlocGameReplay, TwoPairsRaiseTheLevelForTheNextVisit) {
    const std::vector<Point> blocs = BlocsInSecondPause();
    ASSERT_GE(blocs.size(), 4u);
    ASSERT_LT(kRelease[3], kPauseEnd);
    ASSERT_GT(kRelease[0], kPauseStart);
    const std::string before = kEntry.Lines() + MouseLine(10, 320, 470);
    const std::string after = kLeaveAndReturn + MouseLine(715, 320, 470);
    const Played two = replay::PlayScript("blocgame-two-pairs", before + Clicks(blocs) + after,
                                          {kSecondVisitTop}, kSecondVisitTop + 1);
    const Played one =
        replay::PlayScript("blocgame-one-pair", before + Clicks({blocs[0], blocs[1]}) + after,
                           {kSecondVisitTop}, kSecondVisitTop + 1);

    // The field of the second visit at level 1 and at level 0, from the rules.
    const auto rowSix = [](int level) {
        pikoro::srand(kReturn.startTurn);
        blocgame::curLevel = level;
        BlocGame_CreateGrid();
        std::string kinds;
        for (const Bloc& bloc : wholeGameBlocs.lines[6].blocs) {
            kinds += bloc.kind == BLOC_NONE ? '.' : static_cast<char>('0' + bloc.kind);
        }
        return kinds;
    };
    ASSERT_NE(rowSix(1), rowSix(0)) << "this seed deals the same row at both levels";
    EXPECT_NE(rowSix(1).find('1'), std::string::npos) << "level 1 deals frogs: " << rowSix(1);
    EXPECT_GT(frames::CountDifferences(two.At(kSecondVisitTop), one.At(kSecondVisitTop)), 1000);
    replay::ExpectCapture(two, kSecondVisitTop, "blocgame", "level-one-visit");
    replay::ExpectCapture(one, kSecondVisitTop, "blocgame", "level-zero-visit");
}
