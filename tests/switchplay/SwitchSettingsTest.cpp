// What turns switch play on and how fast it steps: the command line, and the byte of the
// launcher's record that keeps it.
#include "app/Options.h"
#include "app/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Parse(std::vector<std::string> args, Options* options, std::string* error) {
    std::vector<char*> argv{const_cast<char*>("pikoro")};
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(SwitchOptions, TheModeAndTheStepInSecondsFromTheCommandLine) {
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
        {{"--scan-step", "0.7"}, false},
        {{"--scan-step", "4.5"}, false},
        {{"--scan-step", "one"}, false},
        {{"--scan-step", "1,5"}, false},
        {{"--scan-step", "."}, false},
        {{"--scan-step", ""}, false},
        {{"--scan-step"}, false},
    };
    for (const auto& c : cases) {
        const std::string line = c.args.empty() ? "" : c.args.front() + " " + c.args.back();
        SCOPED_TRACE(line);
        Options options;
        std::string error;
        ASSERT_EQ(Parse(c.args, &options, &error), c.parses) << error;
        if (!c.parses) {
            EXPECT_NE(error.find("--scan-step"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(options.switchGiven, c.given);
        EXPECT_EQ(options.switchMode, c.mode);
        EXPECT_EQ(options.switchStepTurns, c.stepTurns);
    }
}

TEST(SwitchSetting, TheRecordsThirdByteHoldsTheBoxTheSecondSwitchAndTheStep) {
    const struct {
        uint8_t byte;
        SwitchMode mode;
        int stepTurns;
    } cases[] = {
        {0x00, SwitchMode::kOff, 90},             // every older record
        {0x01, SwitchMode::kOneSwitch, 90},       // the launcher's box
        {0x03, SwitchMode::kTwoSwitches, 90},     // and two switches
        {0x02, SwitchMode::kOff, 90},             // two switches, but the box is off
        {3 << 2 | 1, SwitchMode::kOneSwitch, 45}, // 0.75 s
        {16 << 2 | 1, SwitchMode::kOneSwitch, 240},
        {1 << 2 | 1, SwitchMode::kOneSwitch, 45},   // below the bounds
        {63 << 2 | 1, SwitchMode::kOneSwitch, 240}, // above them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        const SwitchPlaySetting setting = DecodeSwitchPlay(c.byte);
        EXPECT_EQ(setting.mode, c.mode);
        EXPECT_EQ(setting.stepTurns, c.stepTurns);
    }
    dlgPreferences = DlgPreferences();
    const uint8_t file[8] = {0, 0, 0x19, 0, 0, 0, 0, 1};
    DecodeDlgPreferences(file, sizeof file, &dlgPreferences);
    ApplyDlgPreferences();
    EXPECT_EQ(switchPlaySetting.mode, SwitchMode::kOneSwitch);
    EXPECT_EQ(switchPlaySetting.stepTurns, 6 * 15);
    EXPECT_EQ(EncodeDlgPreferences(dlgPreferences)[2], 0x19);
}

} // namespace
