// Play with one switch (or two): a highlight steps through what can be chosen on the screen, and
// the switch chooses it, as a press and release at its centre would.
#pragma once
#include <cstdint>
#include <vector>

// How the switches are used: off, one switch that chooses while the highlight steps by itself,
// or two switches (one steps, the other chooses).
enum class SwitchMode : uint8_t { kOff, kOneSwitch, kTwoSwitches };

// What choosing does at the choice's centre: a press and a release, a press that stays held
// (picking something up), or the release of that held press (putting it down).
enum class ScanAction : uint8_t { kClick, kGrab, kDrop };

// One thing the child can choose, in 640 x 480 coordinates: the frame drawn around it, and the
// point where choosing it presses (its centre unless the screen says otherwise).
struct ScanChoice {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    int16_t pressX = 0, pressY = 0;
    ScanAction action = ScanAction::kClick;
};

// A choice framed by the rectangle and pressed at its centre.
ScanChoice ChoiceAround(int left, int top, int right, int bottom,
                        ScanAction action = ScanAction::kClick);

// The turns between two steps of the highlight by default (1.5 s), and the bounds of the setting.
constexpr int kScanStepTurnsDefault = 90;
constexpr int kScanStepTurnsMin = 45;
constexpr int kScanStepTurnsMax = 240;

// Turns scanning on (one or two switches) or off (the default: then input is unchanged).
void SetSwitchMode(SwitchMode mode);

// The mode in use.
SwitchMode CurrentSwitchMode();

// Sets the turns between two steps of the highlight, kept within the setting's bounds.
void SetScanStepTurns(int turns);

// The screen's choices for this turn, in the order the highlight visits them (none: no highlight).
void SwitchScan_OfferChoices(const std::vector<ScanChoice>& choices);

// The highlighted choice; false while scanning is off or there is nothing to choose.
bool SwitchScan_Highlighted(ScanChoice* choice);
