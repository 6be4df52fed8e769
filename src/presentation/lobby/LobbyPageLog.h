#pragma once
// The line the page host and the heads-up display write when asked for a page that has no place in
// their scrolls (Settings is an overlay, the leaderboard has no page).
#include <string>

#include "data/tutorial/LobbyMenu.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"

struct LobbyPageLog {
    static void NoPageIndex(const std::string& viewTypeName, LobbyMenu menu) {
        framework::ZLogger::Log(
            viewTypeName + ": ChangeLobbyState: LobbyMenu: " + std::string(framework::EnumCodec::Name(menu)) +
                " - RETURN: Lobby menu index can't be found!",
            "DefaultLog", framework::LogLevel::Log);
    }
};
