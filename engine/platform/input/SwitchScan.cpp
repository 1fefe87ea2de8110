// The scanning source: the highlight steps through the screen's choices every few turns (or when
// the stepping switch is pressed), and a press of the choosing switch becomes, the next turn, a
// press of the mouse button where the highlighted choice is pressed, released the turn after; a
// choice that picks something up keeps the button held until a choice puts it down.
#include "platform/input/SwitchScan.h"

#include "platform/input/InputRecord.h"
#include "platform/input/SwitchScanInput.h"

#include <algorithm>
#include <cstdlib>

namespace {
SwitchMode mode = SwitchMode::kOff;
int stepTurns = kScanStepTurnsDefault;
std::vector<ScanChoice> offered;
size_t highlighted = 0;
// The size of the set of choices in the turn before, and what its first choice does.
size_t countBefore = 0;
ScanAction kindBefore = ScanAction::kClick;
int turnsOnChoice = 0;
// The turn already stepped, and the presses of it already acted on.
bool mergedOnce = false;
uint32_t mergedTurn = 0;
bool spaceTaken = false, returnTaken = false, padTaken = false, secondPadTaken = false;
bool padHeldBefore = false, secondPadHeldBefore = false;
// A choice asked for during the turn before (made in this one), one made this turn (pressed at
// its centre), and a press held since a grab.
bool pending = false;
bool choosing = false;
// The turn after a click: the button is up again, still on the choice that was made.
bool releasing = false;
ScanChoice chosen;
bool holding = false;
// Where the user's own pointer was when the highlight last moved; the pointer follows the mouse
// again once it moves away from there.
bool anchorPending = true;
int anchorX = 0, anchorY = 0;
bool mouseLeads = false;

// Whether a choice was highlighted at the start of the turn, and which one, to find it again
// when the set of choices changes.
bool heldSomething = false;
ScanChoice lastHighlighted;

bool HasDrops() {
    return std::any_of(offered.begin(), offered.end(),
                       [](const ScanChoice& c) { return c.action == ScanAction::kDrop; });
}

void MoveHighlight(size_t to) {
    highlighted = to;
    turnsOnChoice = 0;
    anchorPending = true;
    heldSomething = SwitchScan_Highlighted(&lastHighlighted);
}

// The index of the choice highlighted before in the new set (things on the screen may drift a
// little from turn to turn), or none.
size_t SameChoiceAs(const ScanChoice& before) {
    constexpr int kDrift = 8;
    for (size_t i = 0; i < offered.size(); ++i) {
        const ScanChoice& c = offered[i];
        if (c.action == before.action && std::abs(c.pressX - before.pressX) <= kDrift &&
            std::abs(c.pressY - before.pressY) <= kDrift) {
            return i;
        }
    }
    return offered.size();
}

// The turn's stepping: when the set of choices changes the highlight stays on its choice if it
// is still there, else starts from the first; a long enough stay steps on.
void StepForTurn(bool twoSwitches) {
    const ScanAction kind = offered.empty() ? ScanAction::kClick : offered.front().action;
    if (offered.size() != countBefore || kind != kindBefore) {
        kindBefore = kind;
        const bool restart = countBefore == static_cast<size_t>(-1) || !heldSomething;
        countBefore = offered.size();
        const size_t same = restart ? offered.size() : SameChoiceAs(lastHighlighted);
        if (same < offered.size()) {
            highlighted = same;
            ++turnsOnChoice;
        } else {
            MoveHighlight(0);
        }
        return;
    }
    if (offered.empty()) {
        return;
    }
    ++turnsOnChoice;
    if (!twoSwitches && turnsOnChoice >= stepTurns) {
        MoveHighlight((highlighted + 1) % offered.size());
    }
}

void Choose() {
    if (highlighted >= offered.size()) {
        return;
    }
    pending = true;
    chosen = offered[highlighted];
    countBefore = static_cast<size_t>(-1); // the next set of choices starts from the first
}

// The switches pressed in the record and not yet acted on this turn.
void ReadSwitches(const InputRecord& record) {
    const bool twoSwitches = mode == SwitchMode::kTwoSwitches;
    // Alt+Return switches the display: it is no switch press.
    const bool alt = record.keys[kKeyLeftOption] || record.keys[kKeyRightOption];
    const bool space = record.pressedKeys[kKeySpace] && !spaceTaken;
    const bool enter = record.pressedKeys[kKeyReturn] && !returnTaken && !alt;
    const bool pad = record.padButton && !padHeldBefore && !padTaken;
    const bool secondPad = record.padSecondButton && !secondPadHeldBefore && !secondPadTaken;
    spaceTaken = spaceTaken || space;
    returnTaken = returnTaken || enter;
    padTaken = padTaken || pad;
    secondPadTaken = secondPadTaken || secondPad;
    // Space and the pad's second button step with two switches, and choose with one.
    const bool step = space || secondPad;
    if (twoSwitches && step && !offered.empty()) {
        MoveHighlight((highlighted + 1) % offered.size());
    }
    if (enter || pad || (step && !twoSwitches)) {
        Choose();
    }
}

void PressAt(const ScanChoice& c, InputRecord* record) {
    record->x = c.pressX;
    record->y = c.pressY;
    record->pointerInWindow = true;
}
} // namespace

ScanChoice ChoiceAround(int left, int top, int right, int bottom, ScanAction action) {
    ScanChoice choice;
    choice.left = static_cast<int16_t>(left);
    choice.top = static_cast<int16_t>(top);
    choice.right = static_cast<int16_t>(right);
    choice.bottom = static_cast<int16_t>(bottom);
    choice.pressX = static_cast<int16_t>((left + right) / 2);
    choice.pressY = static_cast<int16_t>((top + bottom) / 2);
    choice.action = action;
    return choice;
}

void SetSwitchMode(SwitchMode newMode) {
    mode = newMode;
    offered.clear();
    countBefore = 0;
    highlighted = 0;
    pending = choosing = releasing = holding = heldSomething = false;
    mergedOnce = false;
}

SwitchMode CurrentSwitchMode() { return mode; }

void SetScanStepTurns(int turns) {
    stepTurns = std::clamp(turns, kScanStepTurnsMin, kScanStepTurnsMax);
}

void SwitchScan_OfferChoices(const std::vector<ScanChoice>& choices) {
    if (mode != SwitchMode::kOff) {
        offered = choices;
    }
}

bool SwitchScan_Highlighted(ScanChoice* choice) {
    if (mode == SwitchMode::kOff || highlighted >= offered.size()) {
        return false;
    }
    *choice = offered[highlighted];
    return true;
}

void SwitchScan_Merge(uint32_t turn, InputRecord* record) {
    if (mode == SwitchMode::kOff) {
        return;
    }
    if (!mergedOnce || turn != mergedTurn) {
        mergedOnce = true;
        mergedTurn = turn;
        spaceTaken = returnTaken = padTaken = secondPadTaken = false;
        const bool grabbedBefore = choosing && chosen.action == ScanAction::kGrab;
        releasing = choosing && chosen.action == ScanAction::kClick;
        choosing = pending;
        pending = false;
        if (choosing) {
            holding = chosen.action == ScanAction::kGrab;
        } else if (holding && !grabbedBefore && !HasDrops()) {
            // Nothing on the screen takes what the press holds any more.
            holding = false;
        }
        StepForTurn(mode == SwitchMode::kTwoSwitches);
        heldSomething = SwitchScan_Highlighted(&lastHighlighted);
    }
    const bool padHeld = record->padButton, secondPadHeld = record->padSecondButton;
    ReadSwitches(*record);
    padHeldBefore = padHeld;
    secondPadHeldBefore = secondPadHeld;
    // With scanning on, the pad's buttons are switches, not the mouse button.
    record->padButton = record->padSecondButton = false;

    if (anchorPending) {
        anchorPending = false;
        anchorX = record->x;
        anchorY = record->y;
        mouseLeads = false;
    }
    mouseLeads = mouseLeads || record->x != anchorX || record->y != anchorY;
    ScanChoice current;
    if (choosing) {
        PressAt(chosen, record);
        if (chosen.action != ScanAction::kDrop) {
            record->buttons |= 1;
            record->pressedButtons |= 1;
        }
    } else if (releasing) {
        PressAt(chosen, record);
    } else if ((holding || !mouseLeads) && SwitchScan_Highlighted(&current)) {
        PressAt(current, record);
    }
    if (holding && !choosing) {
        record->buttons |= 1;
    }
}
