// The event pump: the ways to quit and the keys for grown-ups recognised, one pending event taken
// from the queue, and the input record brought up to date with the devices.
#pragma once

// Recognises the ways to quit, then takes at most one pending event from the queue.
void PumpEvents();
