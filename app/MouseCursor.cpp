// Placeholder cursor until the real one lands.
#include "app/MouseCursor.h"

bool InitMouseCursor() {
    return true;
}

void FreeMouseCursor() {}

void DisplayMouse() {}
