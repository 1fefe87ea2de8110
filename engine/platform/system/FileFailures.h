// Data files that did not load: whether each is missing or damaged, and whether its failure was
// already told in this run, so that a file met again at every screen entry is told about once.
#pragma once

// Why a data file did not load.
enum class FileFault { Missing, Damaged };

// Missing when nothing is found at path, damaged when something is there but could not be used.
FileFault FaultOfFile(const char* path);

// True for the first failure of the file at path in this run, false for every later one.
bool IsFirstFailureOfFile(const char* path);

// Forgets every failure told so far, as at the start of a run (tests that break one file in turn).
void ForgetFileFailuresForTesting();
