// Kiosk mode's one switch.
#include "app/Kiosk.h"

namespace {
bool kiosk = false;
}

void SetKioskMode(bool on) { kiosk = on; }

bool IsKioskMode() { return kiosk; }
