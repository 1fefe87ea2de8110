// Where Taquin's slots lie on the screen, for the tests that click them: the board's 100-pixel
// slots start at (270, 90), three to a row.
#pragma once

// The centre of slot s on the screen.
inline int SlotX(int s) { return 320 + 100 * (s % 3); }
inline int SlotY(int s) { return 140 + 100 * (s / 3); }
