#pragma once
// The title over each lobby page.
#include <string>

#include "data/tutorial/LobbyMenu.h"

struct LobbyPageTitles {
    // Maps a page to the title shown over it, which can differ from the page's name: Horse gives
    // "Stable" and Home gives "Derbies". A value outside the listed cases gives an empty string.
    static std::string TitleOf(LobbyMenu menu) {
        switch (menu) {
            case LobbyMenu::Store:
                return "Store";
            case LobbyMenu::Horse:
                return "Stable";
            case LobbyMenu::Home:
                return "Derbies";
            case LobbyMenu::Booster:
                return "Boosters";
            case LobbyMenu::Settings:
                return "Settings";
            case LobbyMenu::Leaderboard:
                return "Leaderboard";
        }
        return {};
    }
};
