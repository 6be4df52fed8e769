#pragma once
// The lobby's pages. The tutorial names them in its menu triggers; the lobby opens on one of them.
#include "framework/core/ZEnum.h"

enum class LobbyMenu { Home = 0, Horse = 1, Store = 2, Leaderboard = 3, Settings = 4, Booster = 5 };

template <>
struct framework::ZEnumTable<LobbyMenu> {
    static constexpr ZEnumEntry<LobbyMenu> entries[] = {
        {LobbyMenu::Home, "Home"},         {LobbyMenu::Horse, "Horse"},
        {LobbyMenu::Store, "Store"},       {LobbyMenu::Leaderboard, "Leaderboard"},
        {LobbyMenu::Settings, "Settings"}, {LobbyMenu::Booster, "Booster"}};
};
