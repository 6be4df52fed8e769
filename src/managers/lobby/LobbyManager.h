#pragma once
// Knows which lobby page is current and which was current before, and announces page changes and
// requests to switch the horse page between its main and selection states. One per lobby load.
#include "data/tutorial/LobbyMenu.h"
#include "framework/core/ZEnum.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"

enum class HorseMenuState { Main = 0, Selection = 1 };

template <>
struct framework::ZEnumTable<HorseMenuState> {
    static constexpr ZEnumEntry<HorseMenuState> entries[] = {{HorseMenuState::Main, "Main"},
                                                             {HorseMenuState::Selection, "Selection"}};
};

struct LobbyMenuChangedEventArgs {
    ::LobbyMenu Menu;  // the new page
};

struct LobbyHorseMenuStateChangeRequestedEventArgs {
    HorseMenuState MenuState;  // the requested state
};

class LobbyManager : public framework::ZManager<> {
public:
    using LobbyStateChangedEventType = framework::ZEvent<LobbyManager*, const LobbyMenuChangedEventArgs&>;
    using HorseMenuStateEventType =
        framework::ZEvent<LobbyManager*, const LobbyHorseMenuStateChangeRequestedEventArgs&>;

    LobbyStateChangedEventType LobbyStateChangedEvent;
    HorseMenuStateEventType LobbyHorseMenuStateChangeRequestedEvent;

    // The same page again changes nothing and raises nothing.
    void ChangeLobbyMenu(::LobbyMenu menu);
    // Raised every time, the same state twice included; nothing is stored.
    void ChangeLobbyHorseMenuState(HorseMenuState horseMenuState);

    ::LobbyMenu LobbyMenu() const { return _lobbyMenu; }
    // Home until the first change.
    ::LobbyMenu PreviousLobbyMenu() const { return _previousLobbyMenu; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    ::LobbyMenu _lobbyMenu = ::LobbyMenu::Home;
    ::LobbyMenu _previousLobbyMenu = ::LobbyMenu::Home;
};
