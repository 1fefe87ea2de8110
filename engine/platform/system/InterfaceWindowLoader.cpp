// Interface-description windows through the launcher window's module (pikoro-interface.so), loaded
// the first time a window is built: only from beside the program or from the install's module
// folder, both found from the executable's own location, so GTK is mapped only when it is needed.
#include "platform/system/InterfaceModule.h"
#include "platform/system/InterfaceWindow.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

struct InterfaceDescription {
    std::string path;
};

namespace {
// The module's folder, from the installed program's bin folder (set by the build).
constexpr const char* kModuleFromBin = PIKORO_INTERFACE_MODULE_FROM_BIN;

const InterfaceModuleTable* module = nullptr;
bool moduleTried = false;
std::string moduleError; // why the module did not load, once tried

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The module's path: beside the program (the build folder's layout) when it is there, else in
// the installed module folder. Both are absolute; the current folder and the library search path
// never choose it.
std::string ModulePath(const std::string& executable) {
    const std::string folder = executable.substr(0, executable.find_last_of('/'));
    const std::string beside = folder + "/" + kInterfaceModuleFile;
    if (IsRegularFile(beside)) {
        return beside;
    }
    const std::filesystem::path installed = kModuleFromBin[0] == '/'
                                                ? std::filesystem::path(kModuleFromBin)
                                                : std::filesystem::path(folder) / kModuleFromBin;
    return (installed / kInterfaceModuleFile).lexically_normal().string();
}

// Loads the module and takes its table; null, and the reason in *whyNot, when it cannot.
const InterfaceModuleTable* Load(std::string* whyNot) {
    const std::string executable = ExecutablePath();
    if (executable.empty() || executable[0] != '/') {
        *whyNot = "the program's own folder cannot be read, so its window module cannot be found";
        return nullptr;
    }
    const std::string path = ModulePath(executable);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        *whyNot = error ? error : path + ": cannot be loaded";
        return nullptr;
    }
    // The module stays loaded: GTK cannot be unloaded from a running process.
    auto entry = reinterpret_cast<InterfaceModuleEntry>(dlsym(handle, kInterfaceModuleEntry));
    if (entry == nullptr) {
        const char* error = dlerror();
        *whyNot = error ? error : path + ": no entry point";
        return nullptr;
    }
    const InterfaceModuleTable* table = entry();
    if (table == nullptr || table->version != kInterfaceModuleVersion) {
        *whyNot = path + ": a window module of another build";
        return nullptr;
    }
    return table;
}

// The module, loaded on the first call; null (and the reason in *whyNot) when it cannot be. The
// reason is also said in full on the standard error stream, once: a message box cuts it short.
const InterfaceModuleTable* LoadedModule(std::string* whyNot) {
    if (!moduleTried) {
        moduleTried = true;
        module = Load(&moduleError);
        if (module == nullptr) {
            TellOnStandardError(Translate("the launcher window's module cannot be loaded: %s"),
                                moduleError.c_str());
        }
    }
    if (module == nullptr) {
        *whyNot = moduleError;
    }
    return module;
}
} // namespace

InterfaceDescription* OpenInterfaceDescription(const char* path) {
    if (path == nullptr || !IsRegularFile(path) || access(path, R_OK) != 0) {
        return nullptr;
    }
    return new InterfaceDescription{path};
}

void DisposeInterfaceDescription(InterfaceDescription* description) { delete description; }

InterfaceWindow* CreateWindowFromDescription(InterfaceDescription* description, const char* name,
                                             std::string* whyNot) {
    if (description == nullptr) {
        *whyNot = Translate("no interface description");
        return nullptr;
    }
    const InterfaceModuleTable* loaded = LoadedModule(whyNot);
    return loaded ? loaded->createWindow(description->path.c_str(), name, whyNot) : nullptr;
}

// Every window came from the module, so with a window there is a module; without one (null
// windows and controls) nothing is loaded.
InterfaceControl* FindControl(InterfaceWindow* window, int controlId) {
    return window && module ? module->findControl(window, controlId) : nullptr;
}

int32_t GetControlValue(InterfaceControl* control) {
    return control && module ? module->getControlValue(control) : 0;
}

void SetControlValue(InterfaceControl* control, int32_t value) {
    if (control && module) {
        module->setControlValue(control, value);
    }
}

bool WindowSendsCommand(InterfaceWindow* window, uint32_t command) {
    return window && module && module->sendsCommand(window, command);
}

void InstallWindowHandlers(InterfaceWindow* window, WindowClosedHandler closed,
                           CommandHandler command) {
    if (window && module) {
        module->installHandlers(window, closed, command);
    }
}

void RemoveWindowHandlers(InterfaceWindow* window) {
    if (window && module) {
        module->removeHandlers(window);
    }
}

void BringToFrontOnRequest(InterfaceWindow* window, int descriptor, FrontRequestHandler handler) {
    if (window && module) {
        module->bringToFrontOnRequest(window, descriptor, handler);
    }
}

void ShowInterfaceWindow(InterfaceWindow* window) {
    if (window && module) {
        module->showWindow(window);
    }
}

void ShowInterfaceNote(InterfaceWindow* window, const char* text) {
    if (window && module) {
        module->showNote(window, text);
    }
}

// Without the module there is no window, and nothing could ever end the loop: it returns at once.
void RunInterfaceEventLoop() {
    if (module) {
        module->runEventLoop();
    }
}

void QuitInterfaceEventLoop() {
    if (module) {
        module->quitEventLoop();
    }
}

bool InterfaceWindowLost(InterfaceWindow* window) {
    return window && module && module->windowLost(window);
}

void DisposeInterfaceWindow(InterfaceWindow* window) {
    if (window && module) {
        module->disposeWindow(window);
    }
}

void SendInterfaceCommand(InterfaceWindow* window, const char* command) {
    if (window && module) {
        module->sendCommand(window, command);
    }
}
