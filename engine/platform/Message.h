// The program's modal message box.
#pragma once

// Shows a modal message box with a title and a message; on the standard error stream when no
// display can show it.
void ShowMessage(const char* message, const char* title);

// Sends every later message to the standard error stream instead of a box (headless runs).
void SetMessagesToStandardError(bool toStandardError);

// Hands every later message to hook instead of showing it (tests); null restores the box.
void SetMessageHookForTesting(void (*hook)(const char* message, const char* title));
