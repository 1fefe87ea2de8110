// The polls of the turn, every one answered from the turn's input record; the swallowed press
// after a change of screen; and Ctrl+Q or Command+Q seen in the record.
#include "platform/input/Input.h"

#include "platform/input/InputRecord.h"
#include "platform/input/InputSource.h"
#include "platform/input/PressSwallow.h"
#include "platform/system/Quit.h"

namespace {
// Whether the screen read the arrow keys during this turn while gamepad play was on.
bool arrowsRead = false;

bool ButtonHeld(const InputRecord& record) { return record.buttons != 0 || record.padButton; }
} // namespace

void Input_CheckQuitKeys() {
    if (IsKeyDown(kKeyCommand) && InputRecord_WindowFrontmost() && IsKeyDown(kKeyQ)) {
        RequestQuit();
    }
    // Ctrl+Q quits too, as on every other Linux program.
    if ((IsKeyDown(kKeyRightControl) || IsKeyDown(kKeyLeftControl)) &&
        InputRecord_WindowFrontmost() && IsKeyDown(kKeyQ)) {
        RequestQuit();
    }
}

void Input_EndOfTurn() {
    // A quick Ctrl+Q latched by the last pump of the turn still quits.
    Input_CheckQuitKeys();
    InputRecord_EndOfTurn();
    PressSwallow_EndOfTurn(ButtonHeld(CurrentInputRecord()));
}

bool Input_TakeArrowsRead() {
    const bool read = arrowsRead;
    arrowsRead = false;
    return read;
}

void Input_SwallowHeldPress() {
    const InputRecord& record = CurrentInputRecord();
    PressSwallow_ChangeOfScreen(record.buttons != 0 || record.pressedButtons != 0);
    InputRecord_DropPressedButtons();
}

bool IsKeyDown(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= kKeyCount) {
        return false;
    }
    const InputRecord& record = CurrentInputRecord();
    if (keyIndex <= kKeyRight && record.padPlay) {
        arrowsRead = true;
        if (record.padArrows[keyIndex]) {
            return true;
        }
    }
    return record.keys[keyIndex] || record.pressedKeys[keyIndex];
}

int16_t GetMouseX() { return CurrentInputRecord().x; }

int16_t GetMouseY() { return CurrentInputRecord().y; }

bool IsPointerInWindow() { return CurrentInputRecord().pointerInWindow; }

bool IsMouseButtonDown() {
    const InputRecord& record = CurrentInputRecord();
    return PressSwallow_ButtonReadsDown(ButtonHeld(record), record.pressedButtons != 0);
}
