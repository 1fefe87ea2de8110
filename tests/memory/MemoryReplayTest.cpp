// Memory in the real program, run headless from a script: a wrong pair, then the whole board
// solved pair by pair, down to the final flower and the new deal, compared with expected frames.
#include "MemoryBoard.h"

#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::MouseLine;

// The menu's Memory picture is pressed at turn 3 and released at turn 4; the game deals in the
// turn of the press, seeded with that turn's tick count.
const std::string kEnterMemory = "at 0 mouse 312 221\nat 3 button down\nat 4 button up\n";
constexpr unsigned kDealTurn = 3;
constexpr int kPairTurns = 110; // longer than the 100-frame pause after a pair

// A click on card i: the pointer moves there at turn t, the button goes down at t + 1 and up at
// t + 2.
std::string Click(int i, int t) {
    return MouseLine(t, memory_test::BackX(i), memory_test::BackY(i)) + ButtonLine(t + 1, true) +
           ButtonLine(t + 2, false);
}

std::string ExpectedPath(const std::string& name) {
    return std::string(PIKORO_TESTS_DIR) + "/memory/expected/" + name + ".png";
}

} // namespace

// Two different cards stay face up; the next card hides them; every pair then found fades out
// with its piece; the empty board gives way to the flower, and a fresh board is dealt.
TEST(MemoryReplay, AWholeBoardIsSolvedDownToTheFlowerAndANewDeal) {
    const auto deal = memory_test::DealFor(kDealTurn);
    int first[8], second[8];
    for (int v = 0; v < 8; ++v) {
        first[v] = second[v] = -1;
    }
    for (int i = 0; i < 16; ++i) {
        (first[deal[i]] < 0 ? first[deal[i]] : second[deal[i]]) = i;
    }
    // A wrong pair: card 0 and the first card of another value.
    const int other = first[deal[0] == 0 ? 1 : 0];
    std::ostringstream script;
    script << kEnterMemory << Click(0, 10) << Click(other, 14);
    // The pairs in an order that starts with a third card outside the wrong pair.
    std::vector<int> order;
    for (int v = 0; v < 8; ++v) {
        if (v != deal[0] && v != deal[other]) {
            order.push_back(v);
        }
    }
    order.push_back(deal[0]);
    order.push_back(deal[other]);
    int t = 30;
    for (int v : order) {
        script << Click(first[v], t) << Click(second[v], t + 4);
        t += kPairTurns;
    }
    script << MouseLine(t, 600, 460);
    const int lastPair = t - kPairTurns;
    // The last pair is compared in the turn after its second card; 100 turns of pause follow, the
    // next turn starts the flower, which lasts 200 turns.
    const int flowerStart = lastPair + 4 + 1 + 1 + 100;
    const struct {
        const char* name;
        int turn;
    } shots[] = {{"wrong-pair", 25},           {"third-card", 32},
                 {"pair-fading", 60},          {"half-solved", lastPair - 300},
                 {"flower", flowerStart + 60}, {"new-deal", flowerStart + 205}};
    const std::string dir = replay::MakeWorkDir("memory-whole-board");
    for (const auto& shot : shots) {
        script << "at " << shot.turn << " capture " << dir << "/" << shot.name << ".png\n";
    }
    const int quit = flowerStart + 206;
    script << "at " << quit << " quit\n";
    const replay::RunResult result =
        replay::RunScript(dir, script.str(), {"--audio-out", dir + "/sound.wav"});
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    for (const auto& shot : shots) {
        EXPECT_EQ(replay::CompareWithExpected(dir + "/" + shot.name + ".png",
                                              ExpectedPath(shot.name), 2, 20),
                  "")
            << shot.name;
    }
    const replay::Wav wav = replay::LoadWav(dir + "/sound.wav");
    EXPECT_GE(wav.Frames(), replay::FRAMES_PER_TURN * quit);
    EXPECT_GT(wav.PeakIn(0, wav.Frames()), 1000) << "the game music and its effects are heard";
}
