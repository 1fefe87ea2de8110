// The scanning source on its own: the highlight's steps counted in turns, the presses a choice
// makes in the input record, two switches, the held press of a grab, and the mouse taking over.
#include "platform/input/SwitchScan.h"
#include "platform/input/InputRecord.h"
#include "platform/input/SwitchScanInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three choices in a row, 100 pixels apart, centred at (50 + 100 i, 50).
std::vector<ScanChoice> Row(ScanAction action = ScanAction::kClick) {
    std::vector<ScanChoice> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(ChoiceAround(100 * i, 0, 100 * i + 100, 100, action));
    }
    return row;
}

// Runs turns on a fixed screen: each turn the record is filled (with the keys pressed that turn
// and the mouse where the test puts it), merged, then the screen offers its choices.
class Scanning : public ::testing::Test {
  protected:
    void SetUp() override { Start(SwitchMode::kOneSwitch, kScanStepTurnsDefault); }
    void TearDown() override { SetSwitchMode(SwitchMode::kOff); }

    void Start(SwitchMode mode, int stepTurns) {
        SetSwitchMode(mode);
        SetScanStepTurns(stepTurns);
        turn = 0;
        SwitchScan_OfferChoices(Row());
    }

    // One turn; key is pressed during it when not negative.
    InputRecord Turn(int key = -1) {
        InputRecord record;
        record.mouseX = record.x = static_cast<int16_t>(mouseX);
        record.mouseY = record.y = static_cast<int16_t>(mouseY);
        if (key >= 0) {
            record.pressedKeys[key] = true;
        }
        record.padButton = padHeld;
        record.padSecondButton = secondPadHeld;
        SwitchScan_Merge(++turn, &record);
        SwitchScan_OfferChoices(choices);
        return record;
    }

    // Chooses the first of a row of things to pick up; the screen then offers the drops. Returns
    // the turn of the grab's press.
    InputRecord GrabFirst(const std::vector<ScanChoice>& drops) {
        choices = Row(ScanAction::kGrab);
        SwitchScan_OfferChoices(choices);
        Turn();
        Turn(kKeySpace);
        choices = drops;
        return Turn();
    }

    // The index of the highlighted choice in the row, -1 for none.
    int Highlighted() const {
        ScanChoice c;
        return SwitchScan_Highlighted(&c) ? c.left / 100 : -1;
    }

    uint32_t turn = 0;
    int mouseX = 600, mouseY = 400;
    bool padHeld = false, secondPadHeld = false;
    std::vector<ScanChoice> choices = Row();
};

TEST_F(Scanning, TheHighlightStepsOnceEveryStepOfTurnsAndComesBackToTheFirst) {
    const struct {
        int setting, step;
    } cases[] = {{90, 90}, {45, 45}, {240, 240}, {10, 45}, {1000, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        Start(SwitchMode::kOneSwitch, c.setting);
        Turn(); // the screen's choices appear: the first is highlighted
        std::vector<int> seen;
        for (int t = 1; t <= 3 * c.step; ++t) {
            seen.push_back(Highlighted());
            Turn();
        }
        EXPECT_EQ(seen[0], 0);
        EXPECT_EQ(seen[c.step - 1], 0);
        EXPECT_EQ(seen[c.step], 1);
        EXPECT_EQ(seen[2 * c.step - 1], 1);
        EXPECT_EQ(seen[2 * c.step], 2);
        EXPECT_EQ(Highlighted(), 0);
    }
}

TEST_F(Scanning, TheCursorGoesOntoTheHighlightedChoice) {
    Turn();
    const InputRecord record = Turn();
    EXPECT_EQ(record.x, 50);
    EXPECT_EQ(record.y, 50);
    EXPECT_EQ(record.buttons, 0u);
}

TEST_F(Scanning, EachSwitchKeyChoosesWithAPressAtTheCentreReleasedTheNextTurn) {
    const struct {
        int key;
        bool alt;
        bool chooses;
    } cases[] = {{kKeySpace, false, true},
                 {kKeyReturn, false, true},
                 {kKeyReturn, true, false}, // Alt+Enter changes the display
                 {kKeyTab, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Start(SwitchMode::kOneSwitch, 90);
        for (int t = 0; t < 100; ++t) {
            Turn(); // on the second choice
        }
        InputRecord record;
        record.keys[kKeyLeftOption] = c.alt;
        record.pressedKeys[c.key] = true;
        record.x = record.mouseX = 600;
        record.y = record.mouseY = 400;
        SwitchScan_Merge(++turn, &record);
        SwitchScan_OfferChoices(choices);
        EXPECT_EQ(record.buttons, 0u) << "the press comes the turn after the switch";
        const InputRecord press = Turn();
        const InputRecord release = Turn();
        EXPECT_EQ(press.buttons != 0 && press.pressedButtons != 0, c.chooses);
        if (c.chooses) {
            EXPECT_EQ(press.x, 150);
            EXPECT_EQ(press.y, 50);
            EXPECT_EQ(release.buttons, 0u);
            EXPECT_EQ(release.x, 150);
        }
    }
}

TEST_F(Scanning, AFreshPadPressChoosesAndIsNoMouseButton) {
    Turn();
    padHeld = true;
    const InputRecord pressedTurn = Turn();
    EXPECT_FALSE(pressedTurn.padButton);
    const InputRecord press = Turn();
    EXPECT_NE(press.buttons, 0u);
    // Held on, it chooses nothing more.
    Turn();
    EXPECT_EQ(Turn().buttons, 0u);
}

TEST_F(Scanning, APadsSecondButtonStepsWithTwoSwitchesAndChoosesWithOne) {
    const struct {
        SwitchMode mode;
        bool second;
        int highlighted;
        bool chooses;
    } cases[] = {{SwitchMode::kTwoSwitches, true, 1, false},
                 {SwitchMode::kTwoSwitches, false, 0, true},
                 {SwitchMode::kOneSwitch, true, 0, true},
                 {SwitchMode::kOneSwitch, false, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " second " << c.second);
        Start(c.mode, 90);
        Turn();
        (c.second ? secondPadHeld : padHeld) = true;
        const InputRecord pressedTurn = Turn();
        EXPECT_FALSE(pressedTurn.padButton || pressedTurn.padSecondButton);
        const InputRecord next = Turn();
        padHeld = secondPadHeld = false;
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(next.buttons != 0, c.chooses);
        if (c.chooses) {
            EXPECT_EQ(next.x, 50);
        }
    }
}

TEST_F(Scanning, WithTwoSwitchesSpaceStepsAndEnterChooses) {
    Start(SwitchMode::kTwoSwitches, 90);
    Turn();
    for (int t = 0; t < 500; ++t) {
        Turn();
    }
    EXPECT_EQ(Highlighted(), 0) << "no step without the stepping switch";
    EXPECT_EQ(Turn(kKeySpace).buttons, 0u);
    EXPECT_EQ(Highlighted(), 1);
    Turn(kKeySpace);
    EXPECT_EQ(Highlighted(), 2);
    Turn(kKeyReturn);
    const InputRecord press = Turn();
    EXPECT_NE(press.buttons, 0u);
    EXPECT_EQ(press.x, 250);
}

TEST_F(Scanning, AGrabHoldsThePressWhileTheDropsAreSteppedAndADropLetsGoThere) {
    // The screen takes the press: what is held can be put down at two places.
    std::vector<ScanChoice> drops = {ChoiceAround(0, 200, 100, 300, ScanAction::kDrop),
                                     ChoiceAround(200, 200, 300, 300, ScanAction::kDrop)};
    drops[1].pressX = 275;
    drops[1].pressY = 290;
    const InputRecord grab = GrabFirst(drops);
    EXPECT_NE(grab.buttons, 0u);
    EXPECT_EQ(grab.x, 50);
    std::vector<InputRecord> held;
    for (int t = 0; t < 95; ++t) {
        held.push_back(Turn());
    }
    for (const InputRecord& r : held) {
        ASSERT_NE(r.buttons, 0u);
    }
    EXPECT_EQ(held.front().x, 50);
    EXPECT_EQ(held.front().y, 250);
    EXPECT_EQ(held.back().x, 275);
    EXPECT_EQ(held.back().y, 290);
    Turn(kKeySpace);
    const InputRecord drop = Turn();
    EXPECT_EQ(drop.buttons, 0u);
    EXPECT_EQ(drop.x, 275);
    EXPECT_EQ(drop.y, 290);
}

TEST_F(Scanning, AHeldPressEndsWhenTheScreenOffersNowhereToPutItDown) {
    EXPECT_NE(GrabFirst({ChoiceAround(0, 200, 100, 300, ScanAction::kDrop)}).buttons, 0u);
    EXPECT_NE(Turn().buttons, 0u);
    choices = Row(ScanAction::kGrab); // the drag ended some other way
    EXPECT_NE(Turn().buttons, 0u) << "the screen offers its choices after the merge";
    EXPECT_EQ(Turn().buttons, 0u);
}

TEST_F(Scanning, AMovedMouseLeadsThePointerUntilTheNextStep) {
    Turn();
    Turn();
    mouseX = 321;
    mouseY = 123;
    InputRecord record = Turn();
    int turns = 1;
    for (; Highlighted() == 0 && turns < 200; ++turns) {
        ASSERT_EQ(record.x, 321);
        ASSERT_EQ(record.y, 123);
        record = Turn();
    }
    EXPECT_EQ(turn, 91u) << "90 turns after the first choice came";
    EXPECT_EQ(record.x, 150) << "the step brings the pointer onto the new choice";
}

TEST_F(Scanning, AChoiceThatDriftsKeepsTheHighlightWhenTheSetChanges) {
    Start(SwitchMode::kOneSwitch, 90);
    Turn();
    for (int t = 0; t < 100; ++t) {
        Turn();
    }
    ASSERT_EQ(Highlighted(), 1);
    // A new choice comes in before the others, which have moved down a little.
    std::vector<ScanChoice> moved = Row();
    for (ScanChoice& c : moved) {
        c.top += 3;
        c.bottom += 3;
        c.pressY += 3;
    }
    moved.insert(moved.begin(), ChoiceAround(300, 300, 400, 400));
    choices = moved;
    Turn();
    Turn();
    ScanChoice c;
    ASSERT_TRUE(SwitchScan_Highlighted(&c));
    EXPECT_EQ(c.left, 100);
    // A set without it starts again from its first choice.
    choices = {ChoiceAround(500, 0, 600, 100), ChoiceAround(500, 200, 600, 300)};
    Turn();
    Turn();
    ASSERT_TRUE(SwitchScan_Highlighted(&c));
    EXPECT_EQ(c.top, 0);
    EXPECT_EQ(c.left, 500);
}

TEST_F(Scanning, OffTheRecordIsLeftAsItIs) {
    Start(SwitchMode::kOff, 90);
    for (int t = 0; t < 100; ++t) {
        const InputRecord record = Turn(t == 50 ? kKeySpace : -1);
        ASSERT_EQ(record.x, 600);
        ASSERT_EQ(record.buttons, 0u);
    }
    EXPECT_EQ(Highlighted(), -1);
}

} // namespace
