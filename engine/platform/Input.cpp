// Polled keyboard and mouse state, the presses latched between two polls, the press (and the rest
// of its double-click) swallowed after a change of screen, and the event pump where the ways to
// quit are recognised.
#include "platform/Input.h"

#include "platform/GameWindow.h"
#include "platform/GamepadPlay.h"
#include "platform/GamepadPlayInput.h"
#include "platform/GrownUpKeys.h"
#include "platform/InputSource.h"
#include "platform/KeyTable.h"
#include "platform/RunMode.h"
#include "platform/Script.h"
#include "platform/WindowState.h"

#include <SDL.h>
#include <atomic>

namespace {
// Every mouse button is the button: small children press any of them.
constexpr uint32_t kButtonMask =
    SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK;

ScriptPlayer* script = nullptr;

// Presses the event pump saw since the previous turn ended; they count as down during the next
// turn even when the button or key is already up again. Written from SDL's event filter.
std::atomic<uint32_t> latchedButtons{0};
std::atomic<bool> latchedKeys[SDL_NUM_SCANCODES];

// After a change of screen the button reads as up until it has been seen up once. Set from SDL's
// event filter too.
std::atomic<bool> swallowHeldPress{false};
uint32_t swallowTurn = 0;

// Set when a press chose the screen: the presses that make a double-click (or more) of it are
// swallowed too, until a single click.
std::atomic<bool> swallowRestOfClicks{false};
// The last turn whose scripted press was looked at for its click count.
uint32_t clicksSeenTurn = UINT32_MAX;

// True when a press with this click count (2 for the second press of a double-click) belongs to
// the double-click whose first press chose the screen; the button then reads as up until it has
// been seen up again. A single click plays, and ends the swallowing.
bool SwallowsRestOfClicks(int clicks) {
    if (clicks < 2) {
        swallowRestOfClicks = false;
        return false;
    }
    if (swallowRestOfClicks) {
        swallowHeldPress = true;
        return true;
    }
    return false;
}

void ClearLatches() {
    latchedButtons = 0;
    for (std::atomic<bool>& key : latchedKeys) {
        key = false;
    }
}

// Latches presses and drops the event, so key and button events never fill the queue.
int LatchPresses(void*, SDL_Event* event) {
    if (event->type == SDL_MOUSEBUTTONDOWN) {
        if (SwallowsRestOfClicks(event->button.clicks)) {
            return 0;
        }
        const int button = event->button.button;
        if (button >= 1 && button <= 32) {
            latchedButtons |= SDL_BUTTON(button);
        }
        return 0;
    }
    if (event->type == SDL_KEYDOWN) {
        const SDL_Scancode code = event->key.keysym.scancode;
        if (code >= 0 && code < SDL_NUM_SCANCODES) {
            latchedKeys[code] = true;
        }
        GrownUpKeys_SeeKeyPress(code, event->key.keysym.mod, event->key.repeat != 0);
        // Q pressed with Ctrl or Command held at that moment quits, even when both are up again
        // before the next poll.
        if (code == keyTable[kKeyQ].scancode && (event->key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) &&
            IsWindowFrontmost()) {
            RequestQuitFlag();
        }
        return 0;
    }
    return 1;
}

bool KeyOrLatch(const Uint8* keys, int count, SDL_Scancode code) {
    return (code < count && keys[code]) || latchedKeys[code];
}

bool RealKeyDown(int keyIndex) {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (keyIndex == kKeyCommand) {
        return KeyOrLatch(keys, count, SDL_SCANCODE_LGUI) ||
               KeyOrLatch(keys, count, SDL_SCANCODE_RGUI);
    }
    return KeyOrLatch(keys, count, keyTable[keyIndex].scancode);
}

void RealMouse(int* x, int* y) {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    WindowToFrame(wx, wy, x, y);
}

// The buttons held now, and those pressed since the previous turn.
void SampleButtons(uint32_t* held, uint32_t* pressed) {
    if (script) {
        const ScriptState& state = script->StateAt(CurrentTurn());
        if (state.pressedButtons != 0 && clicksSeenTurn != CurrentTurn()) {
            clicksSeenTurn = CurrentTurn();
            if (SwallowsRestOfClicks(state.pressClicks)) {
                swallowTurn = CurrentTurn();
            }
        }
        *held = state.buttons & kButtonMask;
        // A press of the turn the screen changed in belongs to the previous screen.
        *pressed = CurrentTurn() == swallowTurn && swallowHeldPress
                       ? 0
                       : state.pressedButtons & kButtonMask;
        return;
    }
    *held = SDL_GetMouseState(nullptr, nullptr) & kButtonMask;
    *pressed = latchedButtons & kButtonMask;
}

// The buttons of the mouse (or the script) and the gamepad's first button as one.
void SampleAllButtons(uint32_t* held, uint32_t* pressed) {
    SampleButtons(held, pressed);
    if (GamepadPlay_ButtonHeld()) {
        *held |= SDL_BUTTON_LMASK;
    }
}

void CheckQuitKeys() {
    if (IsKeyDown(kKeyCommand) && IsWindowFrontmost() && IsKeyDown(kKeyQ)) {
        RequestQuitFlag();
    }
    // Ctrl+Q quits too, as on every other Linux program.
    if ((IsKeyDown(kKeyRightControl) || IsKeyDown(kKeyLeftControl)) && IsWindowFrontmost() &&
        IsKeyDown(kKeyQ)) {
        RequestQuitFlag();
    }
}

void HandleEvent(const SDL_Event& event) {
    // The window's close box and the session ending arrive as a quit request.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        RequestQuitFlag();
    }
}
} // namespace

void Input_UseScript(ScriptPlayer* player) {
    script = player;
    swallowHeldPress = false;
    swallowRestOfClicks = false;
    clicksSeenTurn = UINT32_MAX;
    ClearLatches();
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

void Input_EndOfTurn() {
    // A quick Ctrl+Q latched by the last pump of the turn still quits.
    CheckQuitKeys();
    ClearLatches();
    uint32_t held = 0, pressed = 0;
    SampleAllButtons(&held, &pressed);
    if (held == 0) {
        swallowHeldPress = false;
    }
}

void Input_SwallowHeldPress() {
    uint32_t held = 0, pressed = 0;
    SampleButtons(&held, &pressed);
    swallowRestOfClicks = held != 0 || pressed != 0;
    swallowHeldPress = true;
    swallowTurn = CurrentTurn();
    latchedButtons = 0;
}

bool IsKeyDown(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= kKeyCount) {
        return false;
    }
    if (GamepadPlay_KeyDown(keyIndex)) {
        return true;
    }
    if (script) {
        const ScriptState& state = script->StateAt(CurrentTurn());
        return state.keys[keyIndex] || state.pressedKeys[keyIndex];
    }
    return RealKeyDown(keyIndex);
}

void Input_MousePosition(int* x, int* y) {
    if (script) {
        const ScriptState& state = script->StateAt(CurrentTurn());
        *x = state.mouseX;
        *y = state.mouseY;
        return;
    }
    RealMouse(x, y);
}

int16_t GetMouseX() {
    if (IsGamepadPlayOn()) {
        return GamepadPlay_CursorX();
    }
    if (script) {
        return script->StateAt(CurrentTurn()).mouseX;
    }
    int x = 0, y = 0;
    RealMouse(&x, &y);
    return static_cast<int16_t>(x);
}

int16_t GetMouseY() {
    if (IsGamepadPlayOn()) {
        return GamepadPlay_CursorY();
    }
    if (script) {
        return script->StateAt(CurrentTurn()).mouseY;
    }
    int x = 0, y = 0;
    RealMouse(&x, &y);
    return static_cast<int16_t>(y);
}

bool IsPointerInWindow() {
    // The pad's cursor is always somewhere in the frame.
    if (IsGamepadPlayOn()) {
        return true;
    }
    if (script) {
        return script->StateAt(CurrentTurn()).pointerInWindow;
    }
    return IsPointerOverPlatformWindow();
}

bool IsMouseButtonDown() {
    uint32_t held = 0, pressed = 0;
    SampleAllButtons(&held, &pressed);
    if (swallowHeldPress && (held == 0 || pressed != 0)) {
        swallowHeldPress = false;
    }
    return !swallowHeldPress && (held != 0 || pressed != 0);
}

void PumpEvents() {
    CheckQuitKeys();
    HandleGrownUpKeys();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}
