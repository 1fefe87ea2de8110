// Polled keyboard and mouse state, and the event pump where the ways to quit are recognised.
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

namespace {
ScriptPlayer* script = nullptr;

bool RealKeyDown(int keyIndex) {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    const SDL_Scancode code = keyTable[keyIndex].scancode;
    if (keyIndex == kKeyCommand) {
        return keys[SDL_SCANCODE_LGUI] || keys[SDL_SCANCODE_RGUI];
    }
    return code < count && keys[code];
}

void RealMouse(int* x, int* y, bool* button) {
    int wx = 0, wy = 0;
    const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
    WindowToFrame(wx, wy, x, y);
    *button = (buttons & SDL_BUTTON_LMASK) != 0;
}

void HandleEvent(const SDL_Event& event) {
    // The window's close box and the session ending arrive as a quit request.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        RequestQuitFlag();
    }
}
} // namespace

void Input_UseScript(ScriptPlayer* player) { script = player; }

ScriptPlayer* Input_Script() { return script; }

void Input_IgnoreUnreadEvents() {
    // SDL keeps its keyboard and mouse state up to date even for ignored events.
    for (Uint32 type :
         {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_MOUSEMOTION,
          SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_FINGERDOWN,
          SDL_FINGERUP, SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN,
          SDL_JOYBUTTONUP, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN,
          SDL_CONTROLLERBUTTONUP}) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

bool IsKeyDown(int keyIndex) {
    if (keyIndex < 0 || keyIndex >= kKeyCount) {
        return false;
    }
    if (GamepadPlay_KeyDown(keyIndex)) {
        return true;
    }
    if (script) {
        return script->StateAt(CurrentTurn()).keys[keyIndex];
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
    bool button = false;
    RealMouse(x, y, &button);
}

int16_t GetMouseX() {
    if (IsGamepadPlayOn()) {
        return GamepadPlay_CursorX();
    }
    if (script) {
        return script->StateAt(CurrentTurn()).mouseX;
    }
    int x = 0, y = 0;
    bool button = false;
    RealMouse(&x, &y, &button);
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
    bool button = false;
    RealMouse(&x, &y, &button);
    return static_cast<int16_t>(y);
}

bool IsMouseButtonDown() {
    if (GamepadPlay_ButtonHeld()) {
        return true;
    }
    if (script) {
        return script->StateAt(CurrentTurn()).button;
    }
    int x = 0, y = 0;
    bool button = false;
    RealMouse(&x, &y, &button);
    return button;
}

void PumpEvents() {
    if (IsKeyDown(kKeyCommand) && IsWindowFrontmost() && IsKeyDown(kKeyQ)) {
        RequestQuitFlag();
    }
    // Ctrl+Q quits too, as on every other Linux program.
    if ((IsKeyDown(kKeyRightControl) || IsKeyDown(kKeyLeftControl)) && IsWindowFrontmost() &&
        IsKeyDown(kKeyQ)) {
        RequestQuitFlag();
    }
    HandleGrownUpKeys();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}
