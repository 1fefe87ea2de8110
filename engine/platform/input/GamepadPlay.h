// Play with a gamepad: the switch that lets any gamepad or joystick move the drawn cursor and
// press the mouse button, for children who cannot use a mouse.
#pragma once

// Turns gamepad play on or off (off by default: then no pad is opened and input is unchanged).
void SetGamepadPlay(bool on);

// True while gamepad play is on.
bool IsGamepadPlayOn();
