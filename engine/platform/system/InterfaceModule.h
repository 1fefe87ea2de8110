// The launcher window's module (pikoro-interface.so, the one part of the program that links GTK):
// its file name, its one entry point and the table of functions that entry point hands back.
#pragma once
#include "platform/system/InterfaceWindow.h"

#include <cstdint>
#include <string>

// Changes whenever the table below changes, so that a module of another build is refused.
constexpr uint32_t kInterfaceModuleVersion = 3;

// The module's file name, beside the program in the build folder and under lib/pikoro installed.
constexpr const char* kInterfaceModuleFile = "pikoro-interface.so";

// The name of the module's entry point (InterfaceModuleEntry).
constexpr const char* kInterfaceModuleEntry = "PikoroInterfaceModule";

// What the module does, one function for each call of InterfaceWindow.h that needs GTK; the
// description is handed over as its path.
struct InterfaceModuleTable {
    uint32_t version;
    InterfaceWindow* (*createWindow)(const char* descriptionPath, const char* name,
                                     std::string* whyNot);
    InterfaceControl* (*findControl)(InterfaceWindow* window, int controlId);
    int32_t (*getControlValue)(InterfaceControl* control);
    void (*setControlValue)(InterfaceControl* control, int32_t value);
    bool (*sendsCommand)(InterfaceWindow* window, uint32_t command);
    void (*installHandlers)(InterfaceWindow* window, WindowClosedHandler closed,
                            CommandHandler command);
    void (*removeHandlers)(InterfaceWindow* window);
    void (*bringToFrontOnRequest)(InterfaceWindow* window, int descriptor,
                                  FrontRequestHandler handler);
    void (*showWindow)(InterfaceWindow* window);
    void (*showNote)(InterfaceWindow* window, const char* text);
    void (*runEventLoop)();
    void (*quitEventLoop)();
    bool (*windowLost)(InterfaceWindow* window);
    void (*disposeWindow)(InterfaceWindow* window);
    void (*sendCommand)(InterfaceWindow* window, const char* command);
};

// The type of the entry point: the module's table, which lives as long as the process.
using InterfaceModuleEntry = const InterfaceModuleTable* (*)();
