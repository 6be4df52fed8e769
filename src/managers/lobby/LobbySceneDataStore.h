#pragma once
// What the next lobby load starts with, kept outside any scene.
#include "data/tutorial/LobbyMenu.h"

struct LobbySceneDataStore {
    // The page the next lobby opens on (Home at start); the lobby manager takes it and puts Home back.
    static inline LobbyMenu InitialLobbyMenu = LobbyMenu::Home;
    static void SetInitialLobbyMenu(LobbyMenu menu) { InitialLobbyMenu = menu; }
};
