// Entering the menu or a game chosen on the command line, through the menu's own table of games.
#include "app/FirstScreen.h"

#include "app/Menu.h"
#include "app/MenuGames.h"

void EnterFirstScreen(int picture) {
    if (picture < 0) {
        Menu_Init();
        return;
    }
    // As a press on its picture: the game starts, or the menu comes back with the picture shaking.
    Menu_Press(picture);
}
