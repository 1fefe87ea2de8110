// The game window and the menu's entry behind GoToMenu.
#include "app/Shell.h"

#include "app/Menu.h"
#include "app/SwitchHighlight.h"
#include "platform/input/Input.h"
#include "platform/system/LargeAllocations.h"

GameWindow* gameWindow = nullptr;

void InstallMenuEntry() { SetMenuEntry(Menu_Init); }

void RunActiveScreen() {
    void (*const screenBefore)() = gameIdleFunc;
    if (gameIdleFunc) {
        gameIdleFunc();
    }
    if (gameIdleFunc != screenBefore) {
        Input_SwallowHeldPress();
        ReturnFreedHeapToTheSystem(); // the screen left has freed its pictures
    }
    OfferScreenChoices();
}
