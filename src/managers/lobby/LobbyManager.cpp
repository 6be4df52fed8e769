/*
 * Tracks the current lobby page and raises events for page changes; the starting page is handed
 * over through a static store.
 */
#include "managers/lobby/LobbyManager.h"

#include "managers/lobby/LobbySceneDataStore.h"

void LobbyManager::OnBegin() {
    _lobbyMenu = LobbySceneDataStore::InitialLobbyMenu;
    // Reset after reading, so the requested page applies to one load only.
    LobbySceneDataStore::InitialLobbyMenu = ::LobbyMenu::Home;
}

void LobbyManager::ChangeLobbyMenu(::LobbyMenu menu) {
    if (menu == _lobbyMenu)
        return;
    // Must precede the next assignment, which overwrites the old page.
    _previousLobbyMenu = _lobbyMenu;
    _lobbyMenu = menu;
    framework::ZExtensions::Raise(LobbyStateChangedEvent, this, LobbyMenuChangedEventArgs{menu});
}

void LobbyManager::ChangeLobbyHorseMenuState(HorseMenuState horseMenuState) {
    framework::ZExtensions::Raise(LobbyHorseMenuStateChangeRequestedEvent, this,
                                  LobbyHorseMenuStateChangeRequestedEventArgs{horseMenuState});
}
