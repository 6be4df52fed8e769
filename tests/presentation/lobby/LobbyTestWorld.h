#pragma once
// The lobby's screens over the real managers: the authored player data and tutorial loaded, the
// application managers started, the lobby scene active with its lobby manager, and the lobby screen
// built from its template and shown. Frames are stepped at 60 a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "framework/log/ZLogger.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "framework/ui/ZButton.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/lobby/LobbySceneDataStore.h"
#include "presentation/lobby/LobbyController.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyTemplates.h"
#include "support/managers/TutorialTestWorld.h"

namespace lobbytest {

constexpr double kFrame = 1.0 / 60;

class LobbyWorld {
public:
    // With parts, they replace the authored tutorial.
    explicit LobbyWorld(const std::string& scene = "02 - Lobby",
                        std::vector<tutorialtest::PartSpec> parts = {}) {
        engine::SceneManager::Register(scene, [] {});
        engine::SceneManager::LoadSceneImmediate(scene);
        framework::ZLogger().RegisterLogConfig({"DefaultLog", framework::ZLogState::Enable, {}});
        if (!parts.empty())
            world.PackageTutorial(parts);
        world.LoadData();
        world.StartManagers();
    }
    ~LobbyWorld() {
        if (controller)
            controller->DeInit();
        LobbySceneDataStore::InitialLobbyMenu = LobbyMenu::Home;
    }

    // The lobby manager beginning on `page` (the page stored for this visit), then the lobby screen.
    LobbyController& Open(LobbyMenu page = LobbyMenu::Home) {
        LobbySceneDataStore::InitialLobbyMenu = page;
        auto* lobby =
            engine::GameObject::Create("LobbyManagerContainer")->AddComponent<LobbyManagerContainer>();
        lobby->Init();
        lobby->Launch();
        view = LobbyTemplates::BuildLobbyView();
        controller =
            LobbyMvc::Initialize<LobbyController, LobbyModel>(std::make_shared<LobbyModelData>(), view);
        controller->Show();
        return *controller;
    }

    static void Frames(int count) { engine::Application::Step(count, kFrame); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Long enough for any glide to land.
    static void Settle() { Frames(150); }

    // A tap as the player makes it, on a button shown at least a frame: the press, then the button's
    // delayed click.
    static void Tap(framework::ZButton* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Button());
        Frames(1);
        button->Button()->onClick.Invoke();
        Frames(12);
    }

    LobbyManager& Lobby() const { return *LobbyManagerContainer::Instance()->Lobby(); }
    AppManagerContainer& Managers() { return world.Container(); }

    // The pages the two scrolls rest on.
    int PageIndex() const {
        return controller->View()->MenuContainerView()->Scroll()->GetCurrentScreenIndex();
    }
    int HUDPageIndex() const {
        return controller->View()->HUDContainerView()->HUDView()->Scroll()->GetCurrentScreenIndex();
    }
    bool Gliding() const { return controller->View()->MenuContainerView()->Scroll()->AllowMove(); }
    MenuBarItemController& Item(LobbyMenu menu) const {
        return *controller->HUDContainer()->MenuBar()->Item(menu);
    }
    MenuBarItemState ItemState(LobbyMenu menu) const { return Item(menu).Model()->State(); }
    LobbyHUDView& HUDView() const { return *controller->View()->HUDContainerView()->HUDView(); }

    tutorialtest::TutorialWorld world;
    LobbyView* view = nullptr;
    std::unique_ptr<LobbyController> controller;
};

}  // namespace lobbytest
