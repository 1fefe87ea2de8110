// Kiosk mode's one switch, and the computer's default for it.
#include "app/Kiosk.h"

#include "platform/system/SettingsFile.h"

namespace {
bool kiosk = false;
}

void SetKioskMode(bool on) { kiosk = on; }

bool IsKioskMode() { return kiosk; }

bool IsKioskTheSystemDefault() {
    for (const std::string& folder : SystemConfigFolders("pikoro")) {
        if (IsRegularFile(folder + "/kiosk")) {
            return true;
        }
    }
    return false;
}
