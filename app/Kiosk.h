// Kiosk mode: the menu's quit door does nothing, so a small child cannot leave the program.
#pragma once

// Turns kiosk mode on or off (off until set).
void SetKioskMode(bool on);

// True in kiosk mode.
bool IsKioskMode();
