// The program's modal message box.
#pragma once
#include <string>

// Writes the message as one line on the standard error stream and shows it in a modal message
// box (title, and both texts in its body) where a display can show one. The box is shown by a
// process of its own, which ends with the program however the program ends; SIGTERM and SIGINT
// end the program while the box is open.
void ShowMessage(const char* message, const char* title);

// Called first thing in main. In the process that ShowMessage starts for its box: shows the box
// and returns the status to exit with, or 2 (with a line saying so) for arguments that did not
// come from ShowMessage. -1 in any other run of the program.
int RunMessageBoxProcess(int argc, char** argv);

// Sends every later message to the standard error stream only, without a box (headless runs).
void SetMessagesToStandardError(bool toStandardError);

// Hands every later message to hook instead of showing it (tests); null restores the box.
void SetMessageHookForTesting(void (*hook)(const char* message, const char* title));

// The text in the box's body: the title, then the message.
std::string MessageBody(const char* message, const char* title);

// The line written on the standard error stream: "pikoro: TITLE: MESSAGE", on one line.
std::string MessageLine(const char* message, const char* title);
