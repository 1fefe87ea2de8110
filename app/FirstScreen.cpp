// Entering the menu or a game chosen on the command line, through the menu's own table of games.
#include "app/FirstScreen.h"

#include "app/LaunchGames.h"
#include "app/Menu.h"
#include "app/MenuGames.h"

bool CanLaunch(int picture, std::string* why) {
    if (picture < 0 || Menu_HasGame(picture)) {
        return true;
    }
    std::string title = "this game";
    for (int i = 0; i < kLaunchGameCount; ++i) {
        if (kLaunchGames[i].picture == picture) {
            title = kLaunchGames[i].title;
        }
    }
    *why = title + " is not in this version of Pikoro yet";
    return false;
}

void EnterFirstScreen(int picture) {
    if (picture < 0) {
        Menu_Init();
        return;
    }
    // As a press on its picture: the game starts, or the menu comes back with the picture shaking.
    Menu_Press(picture);
}
