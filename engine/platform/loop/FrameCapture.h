// Captures of the drawn frame: reading it back, saving it as a PNG file, and the captures and the
// quit a script asks for at the end of a turn.
#pragma once
#include <cstdint>

// Saves the 640 x 480 frame being presented as a PNG file (a BMP file when the name ends in .bmp);
// false when it cannot be written.
bool CaptureFramePNG(const char* path);

// Reads the 640 x 480 frame drawn so far into rgba (640 * 480 * 4 bytes, top row first).
bool ReadFrameRGBA(uint8_t* rgba);

class ScriptPlayer;

// Writes the captures the script asks for at this turn and asks the main loop to quit once the
// script's last turn is reached; does nothing without a script (null) or before the main loop.
void CaptureScriptedFrames(ScriptPlayer* script);
