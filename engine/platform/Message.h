// The program's modal message box.
#pragma once
#include <string>

// Writes the message as one line on the standard error stream and shows it in a modal message
// box (title, and both texts in its body) where a display can show one. SIGTERM and SIGINT end
// the program while the box is open.
void ShowMessage(const char* message, const char* title);

// Sends every later message to the standard error stream only, without a box (headless runs).
void SetMessagesToStandardError(bool toStandardError);

// Hands every later message to hook instead of showing it (tests); null restores the box.
void SetMessageHookForTesting(void (*hook)(const char* message, const char* title));

// The text in the box's body: the title, then the message.
std::string MessageBody(const char* message, const char* title);

// The line written on the standard error stream: "pikoro: TITLE: MESSAGE", on one line.
std::string MessageLine(const char* message, const char* title);
