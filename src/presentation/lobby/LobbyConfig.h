#pragma once
// Where each lobby page stands in the page host's scroll, and the heads-up display's, which follow the
// same order. Page indices are not the page enumeration's numbers: Settings is an overlay and the
// leaderboard has no page, so neither has an index.
#include <optional>
#include <utility>

#include "data/tutorial/LobbyMenu.h"

struct LobbyConfig {
    // The Home page, where every lobby visit starts before it glides to the stored page.
    static constexpr int LobbyStartingScreenIndex = 2;
    static constexpr int PageCount = 4;

    // From left to right.
    static constexpr std::pair<LobbyMenu, int> LobbyMenuIndexDictionary[] = {
        {LobbyMenu::Store, 0}, {LobbyMenu::Horse, 1}, {LobbyMenu::Home, 2}, {LobbyMenu::Booster, 3}};

    static std::optional<int> IndexOf(LobbyMenu menu) {
        for (const auto& [page, index] : LobbyMenuIndexDictionary)
            if (page == menu)
                return index;
        return std::nullopt;
    }
    static std::optional<LobbyMenu> MenuAt(int index) {
        for (const auto& [page, at] : LobbyMenuIndexDictionary)
            if (at == index)
                return page;
        return std::nullopt;
    }
};
