// Play with a gamepad through SDL's game-controller and joystick interfaces: every pad plugged
// in is opened, its left stick or D-pad moves the cursor with a gentle acceleration and its first
// button is the mouse button (its second is only a switch for scanning play); the D-pad is also the
// arrow keys. The mouse keeps working: when it moves, the cursor is where the mouse is.
#include "platform/input/GamepadPlay.h"

#include "platform/input/GamepadPlayInput.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Positions and speeds in sixteenths of a pixel, so that motion is exact and the same everywhere.
constexpr int32_t kSubPixels = 16;
constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
// A push starts at 1.5 pixels a turn and speeds up to 10 over two thirds of a second.
constexpr int32_t kStartSpeed = 24;
constexpr int32_t kTopSpeed = 160;
constexpr int32_t kRampTurns = 40;
// Stick travel that counts as resting, out of 32767; the rest of the travel scales the speed.
constexpr int32_t kStickDeadZone = 8000;
constexpr int32_t kStickMax = 32767;
// A full push on one axis.
constexpr int32_t kFullPush = 1024;

struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller; // when SDL knows it as a game controller
    SDL_Joystick* joystick;         // otherwise
};

// What all pads together hold this turn.
struct PadState {
    int32_t pushX = 0, pushY = 0; // -kFullPush..kFullPush
    bool left = false, right = false, up = false, down = false;
    bool button = false;
    bool secondButton = false;
};

bool playOn = false;
bool subsystemTried = false;
std::vector<Pad> pads;
std::vector<SDL_JoystickID> unopenable;
PadState held;
int32_t pushedTurns = 0;
// The cursor, and the mouse position it last followed.
bool placed = false;
int32_t cursorX = 0, cursorY = 0;
int followedX = 0, followedY = 0;
// Whether the screen read the arrow keys in the turn before.
bool arrowsReadBefore = false;

int32_t StickPush(Sint16 value) {
    const int32_t magnitude = std::abs(static_cast<int32_t>(value));
    if (magnitude <= kStickDeadZone) {
        return 0;
    }
    const int32_t push = std::min(kFullPush, (std::min(magnitude, kStickMax) - kStickDeadZone) *
                                                 kFullPush / (kStickMax - kStickDeadZone));
    return value < 0 ? -push : push;
}

void ClosePad(const Pad& pad) {
    if (pad.controller) {
        SDL_GameControllerClose(pad.controller);
    } else {
        SDL_JoystickClose(pad.joystick);
    }
}

bool IsAttached(const Pad& pad) {
    return pad.controller ? SDL_GameControllerGetAttached(pad.controller)
                          : SDL_JoystickGetAttached(pad.joystick);
}

// Lets go of the pads pulled out and opens those plugged in since the last turn.
void FollowPlugging() {
    pads.erase(std::remove_if(pads.begin(), pads.end(),
                              [](const Pad& pad) {
                                  if (IsAttached(pad)) {
                                      return false;
                                  }
                                  ClosePad(pad);
                                  return true;
                              }),
               pads.end());
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        const auto same = [id](const Pad& pad) { return pad.id == id; };
        if (id < 0 || std::any_of(pads.begin(), pads.end(), same) ||
            std::find(unopenable.begin(), unopenable.end(), id) != unopenable.end()) {
            continue;
        }
        Pad pad{id, nullptr, nullptr};
        if (SDL_IsGameController(i)) {
            pad.controller = SDL_GameControllerOpen(i);
        } else {
            pad.joystick = SDL_JoystickOpen(i);
        }
        if (pad.controller || pad.joystick) {
            pads.push_back(pad);
        } else {
            unopenable.push_back(id);
        }
    }
}

void ReadPad(const Pad& pad, PadState* state) {
    if (pad.controller) {
        SDL_GameController* c = pad.controller;
        state->pushX += StickPush(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        state->pushY += StickPush(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        state->left |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0;
        state->right |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0;
        state->up |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0;
        state->down |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0;
        state->button |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A) != 0;
        state->secondButton |= SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B) != 0;
        return;
    }
    SDL_Joystick* j = pad.joystick;
    if (SDL_JoystickNumAxes(j) >= 2) {
        state->pushX += StickPush(SDL_JoystickGetAxis(j, 0));
        state->pushY += StickPush(SDL_JoystickGetAxis(j, 1));
    }
    if (SDL_JoystickNumHats(j) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(j, 0);
        state->left |= (hat & SDL_HAT_LEFT) != 0;
        state->right |= (hat & SDL_HAT_RIGHT) != 0;
        state->up |= (hat & SDL_HAT_UP) != 0;
        state->down |= (hat & SDL_HAT_DOWN) != 0;
    }
    state->button |= SDL_JoystickNumButtons(j) >= 1 && SDL_JoystickGetButton(j, 0) != 0;
    state->secondButton |= SDL_JoystickNumButtons(j) >= 2 && SDL_JoystickGetButton(j, 1) != 0;
}

// The cursor goes where the mouse is whenever the mouse has moved.
void FollowMouse(int x, int y) {
    if (!placed || x != followedX || y != followedY) {
        placed = true;
        followedX = x;
        followedY = y;
        cursorX = std::clamp(x, 0, kScreenWidth - 1) * kSubPixels;
        cursorY = std::clamp(y, 0, kScreenHeight - 1) * kSubPixels;
    }
}

// The stick pushes the cursor; so does the D-pad, unless the screen reads it as arrow keys.
void MoveCursor(int mouseX, int mouseY) {
    int32_t pushX = held.pushX, pushY = held.pushY;
    if (!arrowsReadBefore) {
        pushX += (held.right ? kFullPush : 0) - (held.left ? kFullPush : 0);
        pushY += (held.down ? kFullPush : 0) - (held.up ? kFullPush : 0);
    }
    pushX = std::clamp(pushX, -kFullPush, kFullPush);
    pushY = std::clamp(pushY, -kFullPush, kFullPush);
    if (pushX == 0 && pushY == 0) {
        pushedTurns = 0;
        return;
    }
    pushedTurns = std::min(pushedTurns + 1, kRampTurns);
    const int32_t speed = kStartSpeed + (kTopSpeed - kStartSpeed) * pushedTurns / kRampTurns;
    FollowMouse(mouseX, mouseY);
    cursorX = std::clamp(cursorX + pushX * speed / kFullPush, 0, (kScreenWidth - 1) * kSubPixels);
    cursorY = std::clamp(cursorY + pushY * speed / kFullPush, 0, (kScreenHeight - 1) * kSubPixels);
}

bool SubsystemReady() {
    if (!subsystemTried) {
        subsystemTried = true;
        // The game pauses itself when it is not in front; pads must not go quiet for a window
        // that merely lacks the keyboard focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
            SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
    }
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

void LetPadsGo() {
    for (const Pad& pad : pads) {
        ClosePad(pad);
    }
    pads.clear();
    unopenable.clear();
    held = PadState();
    pushedTurns = 0;
}
} // namespace

void SetGamepadPlay(bool on) {
    if (!on && playOn && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        LetPadsGo();
    }
    playOn = on;
    placed = false;
}

bool IsGamepadPlayOn() { return playOn; }

void GamepadPlay_CursorAt(int mouseX, int mouseY, int16_t* x, int16_t* y) {
    FollowMouse(mouseX, mouseY);
    *x = static_cast<int16_t>(cursorX / kSubPixels);
    *y = static_cast<int16_t>(cursorY / kSubPixels);
}

bool GamepadPlay_ButtonHeld() { return playOn && held.button; }

bool GamepadPlay_SecondButtonHeld() { return playOn && held.secondButton; }

void GamepadPlay_HeldArrows(bool arrows[4]) {
    arrows[0] = playOn && held.left;
    arrows[1] = playOn && held.up;
    arrows[2] = playOn && held.down;
    arrows[3] = playOn && held.right;
}

void GamepadPlay_EndOfTurn(int mouseX, int mouseY, bool arrowsRead) {
    if (!playOn || !SubsystemReady()) {
        return;
    }
    arrowsReadBefore = arrowsRead;
    SDL_GameControllerUpdate();
    FollowPlugging();
    held = PadState();
    for (const Pad& pad : pads) {
        ReadPad(pad, &held);
    }
    MoveCursor(mouseX, mouseY);
}
