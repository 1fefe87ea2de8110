// The byte of the launcher's record that keeps switch play: on, two switches, the step.
#include "app/Preferences.h"

#include <gtest/gtest.h>

namespace {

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
