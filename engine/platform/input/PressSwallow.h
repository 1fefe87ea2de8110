// The swallowing of the press that chose a screen: the button reads as up on the new screen until
// it has been seen up once, and the other presses of the double-click that chose it are swallowed
// too, until a single click.
#pragma once

// A change of screen: buttonInUse tells whether a button was held or pressed in the turn.
void PressSwallow_ChangeOfScreen(bool buttonInUse);

// Sees a press with SDL's click count (2 for the second press of a double-click); true when it
// belongs to the double-click that chose the screen and is swallowed.
bool PressSwallow_TakesPress(int clicks);

// What a poll of the button answers, given whether a button is held and whether one was pressed
// since the previous turn.
bool PressSwallow_ButtonReadsDown(bool held, bool pressed);

// The end of a turn: a button seen up ends the swallowing of the held press.
void PressSwallow_EndOfTurn(bool held);

// Forgets any swallowing (a new source of input).
void PressSwallow_Reset();
