// Where polled input comes from: the real mouse and keyboard, or a script.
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
