// Kiosk mode: the menu's quit door does nothing, so a small child cannot leave the program.
#pragma once

// Turns kiosk mode on or off (off until set).
void SetKioskMode(bool on);

// True in kiosk mode.
bool IsKioskMode();

// True when a system configuration folder holds the file "pikoro/kiosk": the computer's
// administrator made kiosk mode the default for every account.
bool IsKioskTheSystemDefault();
