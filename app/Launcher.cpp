// The launcher until its window lands: it always answers "play", with music on.
#include "app/Launcher.h"

#include "app/Shell.h"
#include "platform/Paths.h"

bool ShowWelcomeDialog() {
    FindResourceBase();
    bMUSIC = true;
    return true;
}
