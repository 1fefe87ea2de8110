// Placeholder voice layer until the real mixer lands: no output at all.
#include "platform/VoiceLayer.h"

bool VoiceLayer_Open(const char*) { return true; }

void VoiceLayer_EndOfTurn() {}

void VoiceLayer_Close() {}
