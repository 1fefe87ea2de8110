// A music file whose codebook the decoder cannot set up, in a copy of the program's data folder:
// the screen that plays it goes on without music, headless from a script and in a real window.
#include "Desktop.h"
#include "HandMadeOgg.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayRun.h"
#include "support/ScratchData.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kQuitTurn = 90;

// The hand-made file with a hollow code tree, in place of one music file of the copy.
std::string CopyWithDamagedMusic(scratch::ScratchData& data, const std::string& music) {
    const std::vector<uint8_t> bytes = fixtures::HandMadeOgg(true);
    EXPECT_TRUE(data.Replace("data/audio/" + music, std::vector<char>(bytes.begin(), bytes.end())));
    return data.CopyOfTheProgram();
}

struct DamagedMusic {
    const char* name;
    const char* music;
    std::string script; // before the quit
};

void PrintTo(const DamagedMusic& c, std::ostream* out) { *out << c.name; }

class MusicCannotBeSetUp : public ::testing::TestWithParam<DamagedMusic> {};

// The program runs to its scripted quit, every turn of it mixed.
TEST_P(MusicCannotBeSetUp, TheScreenPlaysOnWithoutIt) {
    const DamagedMusic& c = GetParam();
    const std::string name = std::string("damaged-music-") + c.name;
    scratch::ScratchData data(name);
    const std::string program = CopyWithDamagedMusic(data, c.music);
    const replay::Played run = replay::PlayScriptWith(program, name, c.script, {}, kQuitTurn);
    EXPECT_EQ(run.wav.Frames(), (kQuitTurn + 1) * replay::kFramesPerTurn);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MusicCannotBeSetUp,
    ::testing::Values(DamagedMusic{"menu", "musicintro.ogg", ""},
                      // Morpion's music, the game entered from the menu.
                      DamagedMusic{"morpion", "ingame03.ogg",
                                   replay::EnterGameAt(replay::Game::Morpion, 580, 355).Lines()}));

bool ShowsAPicture(const replay::Image& shot) {
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
        if ((shot.rgba[i] | shot.rgba[i + 1] | shot.rgba[i + 2]) != 0) {
            return true;
        }
    }
    return false;
}

// In a real window on a real display, the menu comes up without its music and the system's quit
// command ends the program as usual.
TEST(MusicCannotBeSetUpInARealWindow, TheMenuComesUpAndQuits) {
    desktop::Session session("damaged-music-window");
    ASSERT_TRUE(session.Ready());
    scratch::ScratchData data("damaged-music-window");
    const std::string program = CopyWithDamagedMusic(data, "musicintro.ogg");
    const replay::Started run =
        replay::StartProgram(program, {"--no-launcher", "--window"}, session.Environment());
    const std::string window = session.WaitForWindow("^Pikoro$");
    EXPECT_FALSE(window.empty()) << "no game window";
    EXPECT_TRUE(desktop::WaitUntil([&] { return ShowsAPicture(session.Screenshot(window)); }, 60))
        << "the menu never showed";
    EXPECT_TRUE(desktop::IsAlive(run.pid));
    kill(run.pid, SIGTERM);
    const replay::RunResult result = replay::WaitForPikoro(run, 60);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}

} // namespace
