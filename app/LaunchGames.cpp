// The names --launch accepts and the menu pictures behind them.
#include "app/LaunchGames.h"

#include <cctype>

// Maps the game names typed after --launch to menu picture numbers through one fixed table. Lookup
// lowers only the typed name, so an entry with a capital letter would never match, and the listing
// joins the names in table order.
const LaunchGame kLaunchGames[] = {
    {"morpion", "Morpion", 6},     {"memory", "Memory", 2}, {"musical", "Musical", 1},
    {"slicegame", "SliceGame", 0}, {"taquin", "Taquin", 5}, {"blocgame", "BlocGame", 3},
    {"matching", "Matching", 7},
};
const int kLaunchGameCount = sizeof kLaunchGames / sizeof kLaunchGames[0];

const LaunchGame* FindLaunchGame(const std::string& name) {
    std::string lower;
    for (const char c : name) {
        // std::tolower is undefined for negative values, which a plain char holding a non-ASCII
        // byte may be, hence the cast to unsigned char first.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LaunchGame& game : kLaunchGames) {
        if (lower == game.name) {
            return &game;
        }
    }
    return nullptr;
}

std::string LaunchGameNames() {
    std::string names;
    for (const LaunchGame& game : kLaunchGames) {
        names += names.empty() ? "" : ", ";
        names += game.name;
    }
    return names;
}
