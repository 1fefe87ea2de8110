// The quit flag.
#include "platform/system/Quit.h"

namespace {
// Holds one process-wide flag that stays set once raised, so repeated requests change nothing.
bool quitRequested = false;
} // namespace

void RequestQuit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

void ClearQuitRequestForTesting() { quitRequested = false; }
