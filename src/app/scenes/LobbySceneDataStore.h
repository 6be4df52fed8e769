#pragma once
// The lobby page the lobby opens on next (Home at process start). The reset sets it to Home, the
// play-level popup to Horse when it sends the player back to change horse; the lobby's page manager
// reads it once when it begins and sets it back to Home.
#include "data/tutorial/LobbyMenu.h"

namespace app {

struct LobbySceneDataStore {
    static inline LobbyMenu InitialLobbyMenu = LobbyMenu::Home;
    static void SetInitialLobbyMenu(LobbyMenu lobbyMenu) { InitialLobbyMenu = lobbyMenu; }
};

}  // namespace app
