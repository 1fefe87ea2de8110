// How this run was started: deterministic (frames counted, no wall clock), and the turn counter
// of the main loop that deterministic clocks and scripted input follow.
#pragma once
#include <cstdint>

// Switches deterministic mode on or off (off by default).
void SetDeterministic(bool deterministic);

// True when frames are counted instead of timed.
bool IsDeterministic();

// The number of the main-loop turn now running, 0 for the first.
uint32_t CurrentTurn();

// Starts counting turns from 0: the main loop begins (frames presented during start-up are not
// turns).
void BeginMainLoop();

// True once the main loop has begun.
bool IsMainLoopRunning();

// Moves on to the next turn; called once at the end of every presented frame of the main loop.
void AdvanceTurn();
