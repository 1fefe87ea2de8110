// Deterministic runs and the main loop's turn counter.
#include "platform/system/RunMode.h"

namespace {
// Keeps the run's mode and a turn count that stands still until BeginMainLoop has run.
bool deterministic = false;
uint32_t turn = 0;
bool loopRunning = false;
} // namespace

void SetDeterministic(bool on) { deterministic = on; }

bool IsDeterministic() { return deterministic; }

uint32_t CurrentTurn() { return turn; }

void BeginMainLoop() {
    turn = 0;
    // Never set back to false here, so every later AdvanceTurn counts.
    loopRunning = true;
}

bool IsMainLoopRunning() { return loopRunning; }

void AdvanceTurn() {
    if (loopRunning) {
        ++turn;
    }
}
