// The lobby's page manager: page changes with the previous page, the start page handed from one lobby
// load to the next, and the horse page's state requests; its small container.
#include <gmock/gmock.h>

#include "managers/ManagerTestSupport.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "managers/lobby/LobbySceneDataStore.h"

namespace managers_testing {
namespace {

using ::testing::ElementsAre;

// Loads the lobby's manager container as a scene would and checks the page manager that it holds.
// LoadLobby ends and destroys the container of the previous load before it creates the next, which
// lets one test go through several lobby visits. What passes between the visits is the start page
// in LobbySceneDataStore, a static value that each load uses up. Page changes are gathered in a
// list that keeps growing over the loads of a test.
class Lobby : public ManagerWorld {
protected:
    // The start page is static and outlives the test, so it is put back to Home; otherwise a page
    // left there would open the first lobby of the next test.
    void TearDown() override {
        LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Home;
        ManagerWorld::TearDown();
    }
    // One lobby load: a new container on the lobby's own object, started as the lobby scene does.
    LobbyManager* LoadLobby() {
        // The old container has to be gone first: while one is alive, a second one removes itself.
        if (lobbyContainer) {
            lobbyContainer->End();
            lobbyContainer->DeInit();
            engine::GameObject::DestroyImmediate(&lobbyContainer->gameObject());
        }
        lobbyContainer =
            engine::GameObject::Create("LobbyManagerContainer")->AddComponent<LobbyManagerContainer>();
        lobbyContainer->Init();
        EXPECT_FALSE(lobbyContainer->IsAllManagersReady());
        lobbyContainer->Launch();
        EXPECT_TRUE(lobbyContainer->IsAllManagersReady());
        LobbyManager* lobby = lobbyContainer->Lobby();
        // Added after Launch, so the page that the lobby opens on is not in the list, just the
        // changes made later.
        lobby->LobbyStateChangedEvent.Add(
            [this](LobbyManager*, const LobbyMenuChangedEventArgs& e) { pages.push_back(e.Menu); });
        return lobby;
    }
    LobbyManagerContainer* lobbyContainer = nullptr;
    std::vector<LobbyMenu> pages;
};

// The second change to Settings must not count. If it did, the previous page would become Settings
// and the close button would lead nowhere.
TEST_F(Lobby, PageChangesRememberThePreviousPageAndTheSamePageChangesNothing) {
    LobbyManager* lobby = LoadLobby();
    EXPECT_EQ(lobby->LobbyMenu(), LobbyMenu::Home);
    EXPECT_EQ(lobby->PreviousLobbyMenu(), LobbyMenu::Home);
    lobby->ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_TRUE(pages.empty());

    lobby->ChangeLobbyMenu(LobbyMenu::Store);
    lobby->ChangeLobbyMenu(LobbyMenu::Settings);
    lobby->ChangeLobbyMenu(LobbyMenu::Settings);
    EXPECT_EQ(lobby->PreviousLobbyMenu(), LobbyMenu::Store);
    // The settings page's close button goes back to the previous page.
    lobby->ChangeLobbyMenu(lobby->PreviousLobbyMenu());
    EXPECT_EQ(lobby->LobbyMenu(), LobbyMenu::Store);
    EXPECT_EQ(lobby->PreviousLobbyMenu(), LobbyMenu::Settings);
    EXPECT_THAT(pages, ElementsAre(LobbyMenu::Store, LobbyMenu::Settings, LobbyMenu::Store));
}

// The first load takes Horse and sets the store back to Home, so the second load, with nothing
// stored in between, opens on Home with Home as its previous page too.
TEST_F(Lobby, TheNextLobbyOpensOnTheStoredPageOnceThenOnHomeAgain) {
    LobbySceneDataStore::SetInitialLobbyMenu(LobbyMenu::Horse);
    EXPECT_EQ(LoadLobby()->LobbyMenu(), LobbyMenu::Horse);
    EXPECT_EQ(LobbySceneDataStore::InitialLobbyMenu, LobbyMenu::Home);
    LobbyManager* next = LoadLobby();
    EXPECT_EQ(next->LobbyMenu(), LobbyMenu::Home);
    EXPECT_EQ(next->PreviousLobbyMenu(), LobbyMenu::Home);
    // The instance has moved on to the container of the second load.
    EXPECT_EQ(LobbyManagerContainer::Instance(), lobbyContainer);
}

// Unlike page changes, a request that repeats the last state is announced again: two times
// Selection gives two entries.
TEST_F(Lobby, EveryHorsePageStateRequestIsAnnounced) {
    LobbyManager* lobby = LoadLobby();
    std::vector<HorseMenuState> requests;
    lobby->LobbyHorseMenuStateChangeRequestedEvent.Add(
        [&](LobbyManager*, const LobbyHorseMenuStateChangeRequestedEventArgs& e) {
            requests.push_back(e.MenuState);
        });
    lobby->ChangeLobbyHorseMenuState(HorseMenuState::Selection);
    lobby->ChangeLobbyHorseMenuState(HorseMenuState::Selection);
    lobby->ChangeLobbyHorseMenuState(HorseMenuState::Main);
    EXPECT_THAT(requests,
                ElementsAre(HorseMenuState::Selection, HorseMenuState::Selection, HorseMenuState::Main));
}

TEST_F(Lobby, TheContainerEndsItsManagerAndASecondOneRemovesItself) {
    LoadLobby();
    LobbyManagerContainer* second =
        engine::GameObject::Create("Second lobby")->AddComponent<LobbyManagerContainer>();
    EXPECT_NE(second, lobbyContainer);
    // The second container still exists right after AddComponent; its object is gone after one
    // frame.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Second lobby", true), nullptr);
    EXPECT_EQ(LobbyManagerContainer::Instance(), lobbyContainer);

    // End stops the manager but keeps it reachable. DeInit is the step that lets go of it, so the
    // order End, then DeInit matters to code that still asks for Lobby().
    lobbyContainer->End();
    EXPECT_FALSE(lobbyContainer->IsAllManagersReady());
    EXPECT_NE(lobbyContainer->Lobby(), nullptr);
    lobbyContainer->DeInit();
    EXPECT_EQ(lobbyContainer->Lobby(), nullptr);
}

}  // namespace
}  // namespace managers_testing
