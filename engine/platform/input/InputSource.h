// Where polled input comes from (the real mouse and keyboard, or a script), and the input's part
// of the end of a turn.
#pragma once

class ScriptPlayer;

// Answers every later input poll from the script (null goes back to the real devices).
void Input_UseScript(ScriptPlayer* player);

// The script in use, or null.
ScriptPlayer* Input_Script();

// Drops the SDL events nobody reads so the queue cannot fill up with them, and latches presses.
void Input_IgnoreUnreadEvents();

// The mouse's own position in 640 x 480 coordinates (the script's when one is in use), whatever a
// gamepad did to the cursor.
void Input_MousePosition(int* x, int* y);

// Ends the turn's latched presses (called before the end-of-frame step pumps events again).
void Input_EndOfTurn();

// Quits on Ctrl+Q or Command+Q held or pressed in the record while the window is frontmost.
void Input_CheckQuitKeys();

// True when the screen read the arrow keys since the last call while gamepad play was on.
bool Input_TakeArrowsRead();
