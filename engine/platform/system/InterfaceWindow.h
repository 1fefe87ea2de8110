// Windows built from an interface description file (GtkBuilder): their controls found by number,
// the commands their buttons send as four-character codes, and the desktop's event loop.
#pragma once
#include <cstdint>
#include <string>

struct InterfaceDescription;
struct InterfaceWindow;
struct InterfaceControl;

// A four-character command code, such as 'ok  ' (two spaces) or 'quit'.
constexpr uint32_t CommandCode(const char (&text)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[3]));
}

// What a command handler answers.
enum class HandlerResult { kHandled, kNotHandled, kUnreadableCommand };

// Called with the command a control sent; `readable` is false when the command was not four
// characters, and then `command` is 0.
using CommandHandler = HandlerResult (*)(uint32_t command, bool readable);

// Called after the user closed the window.
using WindowClosedHandler = void (*)();

// Called when a descriptor the event loop watches is readable; true when it asked for the window
// to come to the front.
using FrontRequestHandler = bool (*)();

// Opens the interface description file; null when it cannot be read.
InterfaceDescription* OpenInterfaceDescription(const char* path);

// Releases a description (null does nothing).
void DisposeInterfaceDescription(InterfaceDescription* description);

// Builds the window named `name` from the description, hidden, with its texts translated in the
// program's text domain; null (and the reason in whyNot) when there is no display, the
// description does not parse, or it holds no window of that name.
InterfaceWindow* CreateWindowFromDescription(InterfaceDescription* description, const char* name,
                                             std::string* whyNot);

// The control with that number in the window, or null (also for a null window).
InterfaceControl* FindControl(InterfaceWindow* window, int controlId);

// A check box's state (0 or 1) or a pop-up's chosen item counting from 1; 0 for null.
int32_t GetControlValue(InterfaceControl* control);

// Sets a check box (non-zero checks it) or chooses a pop-up item, limited to the items it has.
void SetControlValue(InterfaceControl* control, int32_t value);

// True when one of the window's own controls sends the command (false for a null window).
bool WindowSendsCommand(InterfaceWindow* window, uint32_t command);

// Installs the two handlers on the window (a null window does nothing).
void InstallWindowHandlers(InterfaceWindow* window, WindowClosedHandler closed,
                           CommandHandler command);

// Removes both handlers, and the watch of BringToFrontOnRequest.
void RemoveWindowHandlers(InterfaceWindow* window);

// While the event loop runs, asks `handler` each time the descriptor turns readable, and brings
// the window to the front when it says so; the handler empties the descriptor (nothing is
// watched for a null window or a negative descriptor).
void BringToFrontOnRequest(InterfaceWindow* window, int descriptor, FrontRequestHandler handler);

// Shows the window and brings it to the front.
void ShowInterfaceWindow(InterfaceWindow* window);

// Adds a line of text at the bottom of the window, under its buttons (null does nothing).
void ShowInterfaceNote(InterfaceWindow* window, const char* text);

// Runs the desktop's event loop until QuitInterfaceEventLoop is called, or until another
// program destroys a window that is shown.
void RunInterfaceEventLoop();

// True once another program destroyed the window (it then has no controls any more).
bool InterfaceWindowLost(InterfaceWindow* window);

// Ends the event loop that is running.
void QuitInterfaceEventLoop();

// Destroys the window and lets it vanish from the screen (null does nothing).
void DisposeInterfaceWindow(InterfaceWindow* window);

// Sends a command as the window's buttons do (tests).
void SendInterfaceCommand(InterfaceWindow* window, const char* command);
