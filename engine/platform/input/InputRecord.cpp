// The input record and its two sources: a script, read once per turn, or SDL, whose presses are
// latched by its event filter as they happen and whose held keys, buttons and pointer are read at
// each pump; the gamepad is merged into either.
#include "platform/input/InputRecord.h"

#include "platform/input/GamepadPlay.h"
#include "platform/input/GamepadPlayInput.h"
#include "platform/input/GrownUpChord.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputWindowLink.h"
#include "platform/input/KeyTable.h"
#include "platform/input/PressSwallow.h"
#include "platform/input/Script.h"
#include "platform/input/SwitchScanInput.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"

#include <SDL.h>
#include <algorithm>
#include <iterator>

namespace {
// Every mouse button is the button: small children press any of them.
constexpr uint32_t kButtonMask =
    SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK;

ScriptPlayer* script = nullptr;
const InputWindowLink* windowLink = nullptr;
InputRecord record;
// The turn the record was filled for; none until the first fill and after a change of source.
bool filled = false;
uint32_t filledTurn = 0;
// Presses of the keys for grown-ups seen on the real keyboard and not yet acted on.
int switchPresses = 0, mutePresses = 0;

// The key index of each scancode, -1 for keys the program never reads; both GUI keys are Command.
struct ScancodeIndex {
    int8_t index[SDL_NUM_SCANCODES];
    ScancodeIndex() {
        std::fill(std::begin(index), std::end(index), static_cast<int8_t>(-1));
        for (const KeyTableEntry& key : keyTable) {
            index[key.scancode] = static_cast<int8_t>(key.index);
        }
        index[SDL_SCANCODE_RGUI] = kKeyCommand;
    }
};
const ScancodeIndex scancodeIndex;

void ClearLatches() {
    record.pressedButtons = 0;
    record.pressClicks = 0;
    std::fill(std::begin(record.pressedKeys), std::end(record.pressedKeys), false);
}

// A press of a button whose click count makes it part of the double-click that chose the screen
// is swallowed.
void LatchButtons(uint32_t buttons, int clicks) {
    if (PressSwallow_TakesPress(clicks)) {
        return;
    }
    record.pressedButtons |= buttons & kButtonMask;
    record.pressClicks = clicks;
}

void ReadScript(const ScriptState& state) {
    std::copy(std::begin(state.keys), std::end(state.keys), record.keys);
    std::copy(std::begin(state.pressedKeys), std::end(state.pressedKeys), record.pressedKeys);
    record.buttons = state.buttons & kButtonMask;
    record.pressedButtons = 0;
    record.pressClicks = 0;
    if (state.pressedButtons != 0) {
        LatchButtons(state.pressedButtons, state.pressClicks);
    }
    record.mouseX = state.mouseX;
    record.mouseY = state.mouseY;
    record.pointerInWindow = state.pointerInWindow;
}

void ReadDevices() {
    int count = 0;
    const Uint8* held = SDL_GetKeyboardState(&count);
    for (const KeyTableEntry& key : keyTable) {
        record.keys[key.index] = key.scancode < count && held[key.scancode];
    }
    record.keys[kKeyCommand] =
        record.keys[kKeyCommand] || (SDL_SCANCODE_RGUI < count && held[SDL_SCANCODE_RGUI]);
    int windowX = 0, windowY = 0;
    record.buttons = SDL_GetMouseState(&windowX, &windowY) & kButtonMask;
    record.mouseX = windowX;
    record.mouseY = windowY;
    if (windowLink) {
        windowLink->windowToFrame(windowX, windowY, &record.mouseX, &record.mouseY);
    }
    record.pointerInWindow = windowLink && windowLink->isPointerOver();
}

// The pad's cursor replaces the pointer (always somewhere in the frame), its first button is the
// mouse button and its D-pad the arrow keys.
void MergeGamepad() {
    record.padPlay = IsGamepadPlayOn();
    record.x = static_cast<int16_t>(record.mouseX);
    record.y = static_cast<int16_t>(record.mouseY);
    record.padButton = false;
    record.padSecondButton = false;
    std::fill(std::begin(record.padArrows), std::end(record.padArrows), false);
    if (record.padPlay) {
        GamepadPlay_CursorAt(record.mouseX, record.mouseY, &record.x, &record.y);
        record.pointerInWindow = true;
        record.padButton = GamepadPlay_ButtonHeld();
        record.padSecondButton = GamepadPlay_SecondButtonHeld();
        GamepadPlay_HeldArrows(record.padArrows);
    }
}

// Latches presses and drops the event, so key and button events never fill the queue.
int LatchPresses(void*, SDL_Event* event) {
    if (event->type == SDL_MOUSEBUTTONDOWN) {
        const int button = event->button.button;
        if (script == nullptr) {
            LatchButtons(button >= 1 && button <= 32 ? SDL_BUTTON(button) : 0,
                         event->button.clicks);
        }
        return 0;
    }
    if (event->type == SDL_KEYDOWN) {
        const SDL_Scancode code = event->key.keysym.scancode;
        if (script == nullptr && code >= 0 && code < SDL_NUM_SCANCODES &&
            scancodeIndex.index[code] >= 0) {
            record.pressedKeys[scancodeIndex.index[code]] = true;
        }
        switch (GrownUpChordOfPress(code, event->key.keysym.mod, event->key.repeat != 0)) {
        case GrownUpChord::kSwitchScreen:
            ++switchPresses;
            break;
        case GrownUpChord::kMute:
            ++mutePresses;
            break;
        case GrownUpChord::kNone:
            break;
        }
        // Q pressed with Ctrl or Command held at that moment quits, even when both are up again
        // before the next poll.
        if (code == keyTable[kKeyQ].scancode && (event->key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) &&
            InputRecord_WindowFrontmost()) {
            RequestQuit();
        }
        return 0;
    }
    return 1;
}
} // namespace

const InputRecord& CurrentInputRecord() {
    if (!filled || filledTurn != CurrentTurn()) {
        FillInputRecord();
    }
    return record;
}

void FillInputRecord() {
    const uint32_t turn = CurrentTurn();
    if (script) {
        if (filled && filledTurn == turn) {
            return;
        }
        ReadScript(script->StateAt(turn));
    } else {
        ReadDevices();
    }
    MergeGamepad();
    SwitchScan_Merge(turn, &record);
    filled = true;
    filledTurn = turn;
}

void InputRecord_DropPressedButtons() { record.pressedButtons = 0; }

void InputRecord_EndOfTurn() {
    if (script == nullptr) {
        ClearLatches();
    }
}

void InputRecord_TakeGrownUpPresses(int* switches, int* mutes) {
    *switches = switchPresses;
    *mutes = mutePresses;
    switchPresses = mutePresses = 0;
}

bool InputRecord_WindowFrontmost() { return windowLink == nullptr || windowLink->isFrontmost(); }

void Input_SetWindowLink(const InputWindowLink* link) {
    windowLink = link;
    Input_IgnoreUnreadEvents();
}

void Input_UseScript(ScriptPlayer* player) {
    script = player;
    PressSwallow_Reset();
    ClearLatches();
    filled = false;
}

ScriptPlayer* Input_Script() { return script; }

void Input_IgnoreUnreadEvents() {
    // SDL keeps its keyboard and mouse state up to date even for ignored events.
    for (Uint32 type :
         {SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP,
          SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_FINGERDOWN, SDL_FINGERUP, SDL_JOYAXISMOTION,
          SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
          SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    // Presses reach the filter, which latches them and drops them before the queue.
    SDL_EventState(SDL_KEYDOWN, SDL_ENABLE);
    SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_ENABLE);
    SDL_SetEventFilter(LatchPresses, nullptr);
}

void Input_MousePosition(int* x, int* y) {
    const InputRecord& current = CurrentInputRecord();
    *x = current.mouseX;
    *y = current.mouseY;
}
