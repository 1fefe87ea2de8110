// The form of the board games' music, read from its score: long enough not to wear a parent out,
// with a middle in a related key, and the tune coming back scored anew around a stop-time bar.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "sound/Songs.h"

namespace {

constexpr double kBeatsPerBar = 4.0;
constexpr int kDrumChannel = 9;

int BarOf(const Note& n) { return static_cast<int>(std::floor(n.beat / kBeatsPerBar + 1e-9)); }

// How many pitched notes of bars [first, last) have each of the two pitch classes.
std::pair<int, int> CountPitchClasses(const Score& s, int first, int last, int a, int b) {
    std::pair<int, int> count{0, 0};
    for (const Part& part : s.parts) {
        for (const Note& n : part.channel == kDrumChannel ? std::vector<Note>{} : part.notes) {
            if (BarOf(n) >= first && BarOf(n) < last) {
                count.first += n.key % 12 == a;
                count.second += n.key % 12 == b;
            }
        }
    }
    return count;
}

// The keys and offsets within its bar of the notes a part plays in one bar.
std::set<std::pair<int, long>> BarNotes(const Part& part, int bar) {
    std::set<std::pair<int, long>> notes;
    for (const Note& n : part.notes) {
        if (BarOf(n) == bar) {
            notes.insert({n.key % 12, std::lround((n.beat - bar * kBeatsPerBar) * 100.0)});
        }
    }
    return notes;
}

TEST(MusicForm, PlayfulTrackRunsThirtyTwoToFortyEightBars) {
    const Score s = IngamePlayful();
    EXPECT_GE(s.beats / kBeatsPerBar, 32.0);
    EXPECT_LE(s.beats / kBeatsPerBar, 48.0);
}

TEST(MusicForm, PlayfulMiddleMovesToTheSubdominant) {
    // D major has C sharp, G major C natural: the opening's first sixteen bars are in D, the
    // eight after them in G.
    const Score s = IngamePlayful();
    const std::pair<int, int> opening = CountPitchClasses(s, 0, 16, 1, 0);
    EXPECT_GT(opening.first, 4 * opening.second) << "C sharp against C in the opening";
    const std::pair<int, int> middle = CountPitchClasses(s, 16, 24, 1, 0);
    EXPECT_GT(middle.second, 4 * middle.first) << "C against C sharp in the middle";
}

TEST(MusicForm, PlayfulTuneReturnsOnOtherInstrumentsAroundAStopTimeBar) {
    const Score s = IngamePlayful();
    ASSERT_FALSE(s.parts.empty());
    const Part& tune = s.parts[0];
    const std::set<std::pair<int, long>> opening = BarNotes(tune, 0);
    ASSERT_FALSE(opening.empty());
    const int bars = static_cast<int>(s.beats / kBeatsPerBar);
    // The return: a bar after the middle whose notes repeat the opening bar's in some part.
    int back = -1;
    std::set<int> programs;
    for (int bar = 16; bar < bars && back < 0; ++bar) {
        for (const Part& part : s.parts) {
            if (part.channel != kDrumChannel && BarNotes(part, bar) == opening) {
                back = bar;
                programs.insert(part.program);
            }
        }
    }
    ASSERT_GE(back, 0) << "the tune never comes back";
    EXPECT_EQ(programs.count(tune.program), 0u) << "it comes back on the opening's instrument";
    // A stop-time bar: after its downbeat only the returning tune plays.
    bool stopTime = false;
    for (int bar = back; bar < bars && !stopTime; ++bar) {
        bool tunePlays = false, bandRests = true;
        for (const Part& part : s.parts) {
            for (const Note& n : part.notes) {
                const bool afterDownbeat = BarOf(n) == bar && n.beat > bar * kBeatsPerBar + 0.01;
                if (afterDownbeat && programs.count(part.program) && part.channel != kDrumChannel) {
                    tunePlays = true;
                } else if (afterDownbeat) {
                    bandRests = false;
                }
            }
        }
        stopTime = tunePlays && bandRests;
    }
    EXPECT_TRUE(stopTime) << "no bar after bar " << back << " leaves the tune alone";
}

} // namespace
