// Gamepad discovery: the joysticks among the machine's HID devices, found once when the game
// window is created, kept in two slots with an event queue each.
#pragma once

struct SDL_Window;

// Remembers the window (none in full screen), runs GamepadInit and leaves both slots disabled.
void InitInput(SDL_Window* window);

// Clears both slots' states and names, then looks for joysticks and fills the slots.
void GamepadInit();
