// Musical in the real program, run headless from scripts. The scripts are found by playing the
// game in this process first, turn for turn as the program runs it, answering each dictation as
// soon as the child may: the program must then show the very frames of that play, and the
// expected ones.
#include "games/Musical.h"
#include "games/MusicalState.h"

#include "MusicalFreshState.h"
#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/RunMode.h"
#include "platform/video/GLState.h"
#include "sound/Sound.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using frames::Box;
using replay::Image;
using replay::Played;
using replay::Wav;

constexpr size_t kTurn = replay::kFramesPerTurn;
constexpr int kRestX = 620, kRestY = 20;

// The menu's Musical picture is pressed at turn 3, which starts the game, and released at 4,
// when the pointer leaves for the corner.
const replay::Entry kEntry = replay::EnterGame(replay::Game::Musical);
const std::string kEnterMusical =
    kEntry.Lines() + frames::MouseLine(kEntry.startTurn + 1, kRestX, kRestY);

int AnimalX(int n) { return 126 * n + 72; }
constexpr int kAnimalY = 220;

// One play in this process: the script that repeats it, and its frames at the marked turns.
struct Play {
    std::string script = kEnterMusical;
    std::map<std::string, int> marks;
    std::map<std::string, std::vector<uint8_t>> frames;
    std::map<std::string, std::pair<int, int>> pointers; // where the pointer was at each mark
    int firstAnswer = -1;
    int lastTurn = 0;
    int mouseX = kRestX, mouseY = kRestY;
};

bool Silent() {
    for (const AniNote& animal : aniNote) {
        if (animal.sound && animal.sound->IsPlaying()) {
            return false;
        }
    }
    return !snd_bon->IsPlaying() && !snd_mauvais->IsPlaying();
}

int Notes() {
    int n = 0;
    while (n < kDicteeLength && dictee[n] != kNoNote) {
        ++n;
    }
    return n;
}

// What the player does: the animal to answer (the dictation's length and the place given), and
// after each turn whether to mark it (a name) or stop (true).
struct Player {
    std::function<int(int length, int place)> answer;
    std::function<bool(int turn, Play& play)> watch;
};

// Plays Musical in this process as the program would from the menu, pressing an animal for one
// turn whenever the child may answer.
Play PlayInProcess(const Player& player) {
    Play play;
    // What a fresh program starts with.
    ResetToFreshState();
    SetTextureFiltering(true);
    VoiceLayer_MixFrames(60 * kTurn, nullptr); // lets every sound of an earlier play end
    BeginMainLoop();
    screen::SetInput(kEntry.x, kEntry.y, false);
    for (int turn = 0; turn < kEntry.startTurn; ++turn) {
        VoiceLayer_MixFrames(kTurn, nullptr);
        AdvanceTurn();
    }
    Musical_Init();
    VoiceLayer_MixFrames(kTurn, nullptr);
    AdvanceTurn();
    bool down = false;
    std::ostringstream lines;
    for (int turn = kEntry.startTurn + 1; turn < 5000; ++turn) {
        if (down) {
            down = false;
            lines << "at " << turn << " button up\n";
        } else if (dicteeState == kDicteeAnswering && Silent()) {
            const int n = player.answer(Notes(), curnoteFromUser);
            play.mouseX = AnimalX(n);
            play.mouseY = kAnimalY;
            lines << "at " << turn << " mouse " << play.mouseX << " " << play.mouseY << "\n"
                  << "at " << turn << " button down\n";
            down = true;
            if (play.firstAnswer < 0) {
                play.firstAnswer = turn;
            }
        }
        screen::SetInput(play.mouseX, play.mouseY, down);
        screen::RunFrame(Musical_Go);
        const size_t before = play.marks.size();
        const bool stop = player.watch(turn, play);
        if (play.marks.size() != before) {
            for (const auto& [name, at] : play.marks) {
                if (at == turn) {
                    play.frames[name] = screen::ReadFrame();
                    play.pointers[name] = {play.mouseX, play.mouseY};
                }
            }
        }
        if (stop) {
            play.lastTurn = turn;
            break;
        }
    }
    Musical_Free();
    screen::ClearInput();
    play.script += lines.str();
    return play;
}

// Marks the first turn at which the condition holds.
void MarkOnce(Play& play, const std::string& name, int turn, bool condition) {
    if (condition && play.marks.count(name) == 0) {
        play.marks[name] = turn;
    }
}

// The marks every play of three dictations shares: the third dictation sung.
void MarkCommon(Play& play, int turn) {
    MarkOnce(play, "three-notes-sung", turn,
             Notes() == 3 && dicteeState == kDicteePlaying && curnote == 3);
}

// The right play: every answer right, through the three-note dictation and into the next one.
Player RightPlayer() {
    Player player;
    player.answer = [](int, int place) { return dictee[place]; };
    player.watch = [](int turn, Play& play) {
        MarkCommon(play, turn);
        MarkOnce(play, "line-slides", turn,
                 Notes() == 3 && dicteeState == kDicteeLineMoves && curnoteFromUser == 2 &&
                     curPuzzleScroll == 24);
        MarkOnce(play, "success-spin", turn,
                 Notes() == 3 && dicteeState == kDicteeSuccess && musical::spinAngle > 540);
        MarkOnce(play, "four-notes", turn, Notes() == 4 && dicteeState == kDicteePlaying);
        return play.marks.count("four-notes") && turn >= play.marks["four-notes"] + 20;
    };
    return player;
}

// The wrong play: as the right one, but the second note of the three-note dictation is
// answered with the next animal; the same dictation is then played again.
Player WrongPlayer() {
    Player player;
    player.answer = [](int length, int place) {
        return length == 3 && place == 1 ? (dictee[place] + 1) % kAnimalCount : dictee[place];
    };
    player.watch = [](int turn, Play& play) {
        MarkCommon(play, turn);
        MarkOnce(play, "wrong-answer", turn, dicteeState == kDicteeWrong);
        MarkOnce(play, "wrong-spin", turn, dicteeState == kDicteeWrong && musical::spinAngle > 540);
        MarkOnce(play, "sung-again", turn,
                 play.marks.count("wrong-spin") && dicteeState == kDicteePlaying && curnote == 1);
        return play.marks.count("sung-again") && turn >= play.marks["sung-again"] + 10;
    };
    return player;
}

// Runs the script in the program, capturing each named shot at its turn, and expects each
// capture to look as tests/musical/expected/<shot>.png shows, but for a few pixels.
Played RunProgram(const std::string& name, const std::string& script,
                  const std::map<std::string, int>& captures, int quitTurn) {
    std::vector<int> turns;
    for (const auto& [shot, turn] : captures) {
        turns.push_back(turn);
    }
    const Played run = replay::PlayScript("musical-" + name, script, turns, quitTurn);
    for (const auto& [shot, turn] : captures) {
        replay::ExpectCapture(run, turn, "musical", shot);
    }
    return run;
}

// Pixels that differ between a capture and an in-process frame, outside the cursor's box.
int Differences(const Image& captured, const std::vector<uint8_t>& drawn, int mouseX, int mouseY) {
    const Image frame{640, 480, drawn};
    return frames::CountDifferences(captured, frame, {frames::CursorBox(mouseX, mouseY, 64, 64)});
}

} // namespace

// Three dictations answered right, the third with three notes, and then the same plays with the
// third dictation answered wrong at its second note. In the program, each play shows the frames
// it showed in this process; the answers and the wrong sound start in the turns of their clicks.
TEST(MusicalReplay, AThreeNoteDictationAnsweredRightAndWrong) {
    const Play right = PlayInProcess(RightPlayer());
    const Play wrong = PlayInProcess(WrongPlayer());
    ASSERT_EQ(right.marks.size(), 4u) << "the right play never reached the four-note dictation";
    ASSERT_EQ(wrong.marks.size(), 4u) << "the wrong play never sang the dictation again";
    EXPECT_EQ(right.marks.at("three-notes-sung"), wrong.marks.at("three-notes-sung"));
    EXPECT_EQ(right.firstAnswer, wrong.firstAnswer);

    std::map<std::string, int> rightShots = right.marks;
    std::map<std::string, int> wrongShots = {{"wrong-spin", wrong.marks.at("wrong-spin")},
                                             {"sung-again", wrong.marks.at("sung-again")}};
    const Played rightRun = RunProgram("right", right.script, rightShots, right.lastTurn + 1);
    const Played wrongRun = RunProgram("wrong", wrong.script, wrongShots, wrong.lastTurn + 1);
    for (const auto& [shot, turn] : rightShots) {
        EXPECT_EQ(Differences(rightRun.At(turn), right.frames.at(shot),
                              right.pointers.at(shot).first, right.pointers.at(shot).second),
                  0)
            << shot << " at turn " << turn;
    }
    for (const auto& [shot, turn] : wrongShots) {
        EXPECT_EQ(Differences(wrongRun.At(turn), wrong.frames.at(shot),
                              wrong.pointers.at(shot).first, wrong.pointers.at(shot).second),
                  0)
            << shot << " at turn " << turn;
    }

    // The same script without its answers: the sounds part at the first answer's click.
    const Played idle = RunProgram("idle", kEnterMusical, {}, right.lastTurn + 1);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(rightRun.wav, idle.wav, 0),
                              right.firstAnswer, "the first answer");
    // The right and the wrong play part at the wrong click.
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(rightRun.wav, wrongRun.wav, 0),
                              wrong.marks.at("wrong-answer"), "the wrong answer");
}
