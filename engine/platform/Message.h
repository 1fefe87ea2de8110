// The program's modal message box.
#pragma once

// Shows a modal message box with a title and a message; on the standard error stream when no
// display can show it.
void ShowMessage(const char* message, const char* title);

// Sends every later message to the standard error stream instead of a box (headless runs).
void SetMessagesToStandardError(bool toStandardError);
