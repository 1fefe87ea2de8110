// The quit flag.
#include "platform/Quit.h"

namespace {
// A latch: repeated requests change nothing and reading does not clear it; only
// ClearQuitRequestForTesting does.
bool quitRequested = false;
} // namespace

void RequestQuit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

void ClearQuitRequestForTesting() { quitRequested = false; }
