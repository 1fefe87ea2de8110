// The command line read from the one table of options, the games --launch can name, and the quit
// door in kiosk mode.
#include "app/Options.h"
#include "app/Kiosk.h"
#include "app/LaunchGames.h"
#include "app/MenuGames.h"
#include "app/MenuState.h"
#include "app/OptionTable.h"
#include "platform/system/Quit.h"
#include "platform/video/GameWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Parses the arguments (after the program's name); false with the reason on a bad line.
bool Parse(std::vector<std::string> args, Options* options, std::string* error) {
    // The first entry takes the place of the program's name, so the tested arguments begin at
    // index 1 as they do in main.
    std::vector<char*> argv{const_cast<char*>("pikoro")};
    // Taken by reference because argv gets pointers into these strings; with a copy per turn they
    // would dangle before ParseOptions runs. They last only until Parse returns, since args is its
    // own copy.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(CommandLine, TheLastOfWindowAndFullscreenCounts) {
    // Both orders of the pair are here, so neither option can win by rank; no option at all gives
    // the same result as --fullscreen.
    const struct {
        std::vector<std::string> args;
        bool windowed;
    } cases[] = {{{}, false},
                 {{"--window"}, true},
                 {{"--fullscreen"}, false},
                 {{"--window", "--fullscreen"}, false},
                 {{"--fullscreen", "--window"}, true}};
    for (const auto& c : cases) {
        // Fresh options for each case, so nothing set by an earlier line carries over.
        Options options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, &options, &error)) << error;
        EXPECT_EQ(options.windowed, c.windowed) << c.args.size();
    }
}

TEST(CommandLine, LaunchTakesEveryGameInAnyCaseByItsMenuPicture) {
    // The pictures do not follow the order in which the games are listed: morpion comes first in
    // the list but has picture 6.
    const struct {
        const char* name;
        int picture;
    } cases[] = {{"morpion", 6}, {"MEMORY", 2},   {"Musical", 1},  {"slicegame", 0},
                 {"TaQuIn", 5},  {"blocgame", 3}, {"matching", 7}, {"SliceGame", 0}};
    for (const auto& c : cases) {
        Options options;
        std::string error;
        ASSERT_TRUE(Parse({"--launch", c.name}, &options, &error)) << c.name << ": " << error;
        EXPECT_EQ(options.launchPicture, c.picture) << c.name;
    }
    Options none;
    std::string error;
    ASSERT_TRUE(Parse({"--kiosk"}, &none, &error));
    // No game is -1 rather than 0, since 0 is slicegame's picture.
    EXPECT_EQ(none.launchPicture, -1);
    EXPECT_TRUE(none.kiosk);
}

TEST(CommandLine, AnUnknownGameOrAMissingOneIsRefusedWithTheList) {
    const std::string list = "morpion, memory, musical, slicegame, taquin, blocgame, matching";
    // The first list is spelled out as a vector because the element type of the loop's list is
    // deduced from it. The cases are an unknown name, an empty name and no name at all.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--launch", "chess"}, {"--launch", ""}, {"--launch"}}) {
        Options options;
        std::string error;
        EXPECT_FALSE(Parse(args, &options, &error));
        EXPECT_NE(error.find(list), std::string::npos) << error;
    }
}

// Every option of the table is understood by the parser and shown by --help, under its name and
// alias, with its value's name and its help.
TEST(CommandLine, EveryOptionOfTheTableIsParsedAndDocumented) {
    const std::string usage = UsageText();
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionDoc& option = kOptionTable[i];
        Options options;
        std::string error;
        std::vector<std::string> args{option.name};
        if (option.value) {
            // An option that checks its value needs a sample it accepts, here a known game and a
            // step within range; the rest get a plain word. A new option with a checked value
            // needs its own branch, or it fails with "file".
            args.push_back(option.id == OptionId::Launch       ? "taquin"
                           : option.id == OptionId::SwitchStep ? "1.5"
                                                               : "file");
        }
        EXPECT_TRUE(Parse(args, &options, &error)) << option.name << ": " << error;
        // Builds the head as --help prints it: alias and comma if there is an alias, then the
        // name, then the value's name if it takes one, as in "--launch GAME".
        std::string head = option.alias ? std::string(option.alias) + ", " : "";
        head += option.name;
        head += option.value ? std::string(" ") + option.value : "";
        // The two spaces before and the one after keep a longer name that begins alike from
        // matching.
        EXPECT_NE(usage.find("  " + head + " "), std::string::npos) << head;
        // Only the first 20 characters are sought, because --help carries long help on over
        // further lines and the whole text may not stand there in one piece.
        const std::string firstWords = OptionHelp(option).substr(0, 20);
        EXPECT_NE(usage.find(firstWords), std::string::npos) << firstWords;
    }
    for (size_t i = 0; i < kKeyDocCount; ++i) {
        EXPECT_NE(usage.find(std::string("  ") + kKeyDocTable[i].keys + " "), std::string::npos)
            << kKeyDocTable[i].keys;
    }
    Options options;
    std::string error;
    EXPECT_FALSE(Parse({"--fly"}, &options, &error));
    EXPECT_EQ(error, "unknown option '--fly'");
}

TEST(CommandLine, UsageLinesFitInEightyColumns) {
    const std::string usage = UsageText();
    size_t start = 0;
    // Each pass measures from start up to the newline, which is not counted; text after the last
    // newline would go unmeasured.
    for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
}

TEST(Kiosk, TheQuitDoorDoesNothingInKioskModeAndQuitsOtherwise) {
    // The quit request and kiosk mode outlive a test, so the request is cleared before and after,
    // and the mode ends switched off. The kiosk press comes first, as the other one leaves a
    // request behind.
    ClearQuitRequestForTesting();
    SetKioskMode(true);
    EXPECT_FALSE(Menu_Press(kMenuQuitPicture));
    EXPECT_FALSE(IsQuitRequested());
    SetKioskMode(false);
    EXPECT_TRUE(Menu_Press(kMenuQuitPicture));
    EXPECT_TRUE(IsQuitRequested());
    ClearQuitRequestForTesting();
}

TEST(SwitchOptions, TheModeAndTheStepInSecondsFromTheCommandLine) {
    // A step is stored in turns, 60 to the second: 1.5 gives 90 and 0.75 gives 45. The accepted
    // ends are 0.75 and 4, with 0.7 and 4.5 refused just outside. In refused rows the last three
    // columns are not read.
    const struct {
        std::vector<std::string> args;
        bool parses;
        bool given;
        SwitchMode mode;
        int stepTurns;
    } cases[] = {
        {{}, true, false, SwitchMode::kOff, 0},
        {{"--switch"}, true, true, SwitchMode::kOneSwitch, 0},
        {{"--two-switches"}, true, true, SwitchMode::kTwoSwitches, 0},
        {{"--two-switches", "--switch"}, true, true, SwitchMode::kOneSwitch, 0},
        {{"--scan-step", "1.5"}, true, false, SwitchMode::kOff, 90},
        {{"--scan-step", "0.75"}, true, false, SwitchMode::kOff, 45},
        {{"--scan-step", "4"}, true, false, SwitchMode::kOff, 240},
        {{"--scan-step", "2.25"}, true, false, SwitchMode::kOff, 135},
        {{"--scan-step", "0.7"}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step", "4.5"}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step", "one"}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step", "1,5"}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step", "."}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step", ""}, false, false, SwitchMode::kOff, 0},
        {{"--scan-step"}, false, false, SwitchMode::kOff, 0},
    };
    for (const auto& c : cases) {
        // The empty case is tested first because front and back need an element; a lone argument
        // appears twice in the trace.
        const std::string line = c.args.empty() ? "" : c.args.front() + " " + c.args.back();
        SCOPED_TRACE(line);
        Options options;
        std::string error;
        ASSERT_EQ(Parse(c.args, &options, &error), c.parses) << error;
        // After a refusal only the message is checked, which must name the option; the contents of
        // options are not relied on.
        if (!c.parses) {
            EXPECT_NE(error.find("--scan-step"), std::string::npos) << error;
            continue;
        }
        // A step alone leaves this false and the mode off: it sets the pace without turning switch
        // play on.
        EXPECT_EQ(options.switchGiven, c.given);
        EXPECT_EQ(options.switchMode, c.mode);
        EXPECT_EQ(options.switchStepTurns, c.stepTurns);
    }
}

} // namespace
