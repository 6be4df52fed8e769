// What coming back to the game does after time away: nothing, a reset of the whole application, or a
// fast-forward of the running race, by scene, time away, the tutorial and a purchase under way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "app/notifications/MobileNotificationsService.h"
#include "app/shell/AppController.h"
#include "app/shell/LayerContainer.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbySceneDataStore.h"
#include "managers/store/StoreManager.h"
#include "services/ServiceContainer.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/TransitionUI.h"

namespace app_testing {
namespace {

using namespace std::chrono_literals;

// Builds a small application world on a fixed clock and an in-memory preferences store, so time
// away passes only when a test advances the clock. The outcome is read from the current scene, the
// splash and the recorded fast-forward.
class FocusRules : public ::testing::Test {
protected:
    // Runs once per test through the framework and again for each table row, so it must rebuild
    // everything a previous run left behind. The preferences and the clock are in place before the
    // first component is created.
    void SetUp() override {
        engine::Application::ResetWorld();
        // The fixture object outlives a table row, so a value recorded by the previous row would
        // otherwise still be here.
        fastForward.reset();
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        // From here the clock stands still until Advance is called, which makes the thresholds
        // exact.
        engine::Clock::SetFixed(engine::SysMicros{} + std::chrono::hours(24 * 365 * 55));
        scenes = engine::GameObject::Create("SceneController")->AddComponent<app::SceneController>();
        managers = engine::GameObject::Create("AppManagerContainer")->AddComponent<AppManagerContainer>();
        layers = engine::GameObject::Create("LayerContainer")->AddComponent<app::LayerContainer>();
        curtain = engine::GameObject::Create("TransitionUI")->AddComponent<app::TransitionUI>();
        app::ServiceContainerSettings settings;
        settings.mobileNotifications = &app::MobileNotificationsService::Create;
        services = engine::GameObject::Create("ServiceContainer")
                       ->AddComponent<app::ServiceContainer>(std::move(settings));
        services->MobileNotifications()->Begin();
        controller = engine::GameObject::Create("AppController")->AddComponent<app::AppController>();
        // The controller is new in each SetUp, so the handler is added again each time. It stores
        // the seconds in the fixture, where an empty value means that the event was not raised.
        controller->GameFastForwardRequestedEvent.Add(
            [this](app::AppController*, const app::GameFastForwardRequestedEventArgs& e) {
                fastForward = e.FastForwardTime;
            });
    }
    // The world goes first, while the store and the clock it was built on are still installed. The
    // purchase flag is static and would otherwise leak into the next row or test.
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Preferences::Use(nullptr);
        engine::Clock::UseSystem();
        StoreManager::IsProcessingPurchase = false;
    }

    // Kept out of SetUp so that a row can come back to the game with managers that were never
    // launched.
    void LaunchManagers() {
        managers->Init();
        managers->Launch();
    }
    // The core part's saved progress, which the rules read.
    static void SetCorePartComplete(bool complete) {
        // The repositories are reached through a shared instance. Init is called only if there is
        // no tutorial repository yet, because its data collection is dereferenced next.
        RepositoryContainer& repositories = RepositoryContainer::Instance();
        if (!repositories.Tutorial())
            repositories.Init();
        // Replaces the whole list with a single Core part without steps, so no other tutorial part
        // can influence the outcome.
        repositories.Tutorial()->DataCollection()->TutorialPartDataList = {std::make_shared<TutorialPartData>(
            TutorialPartId::Core, complete ? TutorialPartState::Complete : TutorialPartState::Ready,
            std::make_shared<TutorialActionDataDefault>(), std::vector<TutorialStepDataPtr>{})};
    }

    // Goes through the application's focus switch, so the controller hears of the change the way
    // it is delivered to components, not by a direct call.
    void Leave() { engine::Application::SetFocus(false); }
    void ComeBack() { engine::Application::SetFocus(true); }
    // The reset goes through the splash, which switches to the reset scene at once.
    bool ResetRequested() const { return scenes->CurrentScene() == "99 - Reset" && curtain->IsSplashShown(); }

    engine::ConsoleCapture console;
    // The global preferences hold only a raw pointer to this store, which is why TearDown clears
    // it before SetUp replaces the store.
    std::unique_ptr<engine::PreferencesStore> prefs;
    // These point at components the world owns. They are stale after ResetWorld until SetUp
    // assigns them again.
    app::SceneController* scenes = nullptr;
    AppManagerContainer* managers = nullptr;
    app::LayerContainer* layers = nullptr;
    app::TransitionUI* curtain = nullptr;
    app::ServiceContainer* services = nullptr;
    app::AppController* controller = nullptr;
    std::optional<float> fastForward;
};

TEST_F(FocusRules, TimeAwayResetsOrFastForwardsByTheRules) {
    // The defaults describe the ordinary case, with managers ready, the core part complete, no
    // purchase and nothing expected to happen, so a row spells out values only as far as the last
    // one that differs.
    struct Case {
        const char* what;
        const char* scene;
        std::chrono::microseconds away;
        bool managersReady = true;
        bool coreComplete = true;
        bool purchase = false;
        bool reset = false;
        std::optional<float> fastForward = std::nullopt;
    };
    // The pairs at 29.9 s and 30 s, and at 2.9 s and 3 s, show that both limits are inclusive. A
    // purchase holds back the reset but not the fast-forward: 45 s in the game then gives 45.0
    // instead of a reset.
    const Case cases[] = {
        {"lobby, 29.9 s", "02 - Lobby", 29900ms},
        {"lobby, 30 s", "02 - Lobby", 30s, true, true, false, true},
        {"game, 2.9 s", "03 - Game", 2900ms},
        {"game, 3 s", "03 - Game", 3s, true, true, false, false, 3.0f},
        {"game, 45 s resets instead", "03 - Game", 45s, true, true, false, true},
        {"first derby, game, 10 s", "03 - Game", 10s, true, false},
        {"first derby, lobby, 60 s", "02 - Lobby", 60s, true, false},
        {"purchase, lobby, 60 s", "02 - Lobby", 60s, true, true, true},
        {"purchase, game, 10 s", "03 - Game", 10s, true, true, true, false, 10.0f},
        {"purchase, game, 45 s", "03 - Game", 45s, true, true, true, false, 45.0f},
        {"init scene, 60 s", "01 - Init", 60s},
        {"managers not ready, lobby, 60 s", "02 - Lobby", 60s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework prepares the fixture once per test, so each row tears down the previous
        // world and builds its own. The last one is left to the framework's TearDown.
        TearDown();
        SetUp();
        scenes->ChangeScene(c.scene);
        if (c.managersReady)
            LaunchManagers();
        // Set after the launch, so that this is the progress in place when the focus changes.
        SetCorePartComplete(c.coreComplete);
        StoreManager::IsProcessingPurchase = c.purchase;
        // Starts on a page other than Home, so finding Home afterwards shows that the reset
        // changed it.
        LobbySceneDataStore::SetInitialLobbyMenu(LobbyMenu::Horse);

        Leave();
        engine::Clock::Advance(c.away);
        ComeBack();
        EXPECT_EQ(ResetRequested(), c.reset);
        // A reset opens the lobby on its home page again.
        EXPECT_EQ(LobbySceneDataStore::InitialLobbyMenu == LobbyMenu::Home, c.reset);
        // Compares presence as well as value: an empty expectation fails if the event was raised
        // at all.
        EXPECT_EQ(fastForward, c.fastForward);
    }
}

// On the desktop, leaving is minimising or hiding the window: the keyboard focus moving to another
// window for a minute is not time away, while a minimised window counts from the minimising to the
// restoring, whatever the focus did in between. The events come through the window's own queue.
TEST_F(FocusRules, TimeAwayIsTheWindowMinimisedOrHiddenNotTheKeyboardFocusElsewhere) {
    // The display is opened once for all rows and is not part of SetUp or TearDown, so it has to
    // outlast the world resets in the loop.
    engine::DisplayOptions o;
    o.headless = true;
    std::string error;
    ASSERT_TRUE(engine::Display::Open(o, &error)) << error;
    // Queues the given window events in order and handles them in one poll. The clock is fixed, so
    // no time passes between events of the same list.
    auto window = [](std::initializer_list<std::uint8_t> events) {
        for (std::uint8_t event : events) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(engine::Display::window());
            e.window.event = event;
            SDL_PushEvent(&e);
        }
        engine::Display::PollEvents();
    };
    struct Case {
        const char* what;
        const char* scene;
        // An initializer_list only refers to its elements. They live as long as the cases array,
        // and a copied Case would not keep them alive.
        std::initializer_list<std::uint8_t> leave, back;
        std::chrono::microseconds away;
        bool reset = false;
        std::optional<float> fastForward = std::nullopt;
    };
    // Focus events alone give nothing even after 60 s. Minimising and hiding together count as one
    // absence, so 5 s gives 5.0, and 2 s hidden stays below the 3 s limit.
    const Case cases[] = {
        {"lobby, another window for a minute",
         "02 - Lobby",
         {SDL_WINDOWEVENT_FOCUS_LOST},
         {SDL_WINDOWEVENT_FOCUS_GAINED},
         60s},
        {"game, another window for 10 s",
         "03 - Game",
         {SDL_WINDOWEVENT_FOCUS_LOST},
         {SDL_WINDOWEVENT_FOCUS_GAINED},
         10s},
        {"lobby, minimised for 30 s",
         "02 - Lobby",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         30s,
         true},
        {"game, minimised for 5 s",
         "03 - Game",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
         5s,
         false,
         5.0f},
        {"game, hidden for 2 s", "03 - Game", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}, 2s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(engine::Display::IsOpen());
        scenes->ChangeScene(c.scene);
        LaunchManagers();
        SetCorePartComplete(true);

        // The absence is measured between these two polls, so the advance must stand between them.
        window(c.leave);
        engine::Clock::Advance(c.away);
        window(c.back);
        EXPECT_EQ(ResetRequested(), c.reset);
        EXPECT_EQ(fastForward, c.fastForward);
    }
    engine::Display::Close();
}

// A window may open without the focus and gain it later: with no loss seen there is no time away.
TEST_F(FocusRules, AGainWithoutALossChangesNothing) {
    scenes->ChangeScene("03 - Game");
    LaunchManagers();
    SetCorePartComplete(true);
    // Called on the controller directly, so the gain reaches its handler without a loss before it.
    controller->OnApplicationFocus(true);
    // 45 s in the game would request a reset if it were counted as time away.
    engine::Clock::Advance(45s);
    controller->OnApplicationFocus(true);
    EXPECT_FALSE(ResetRequested());
    EXPECT_EQ(fastForward, std::nullopt);

    // The next loss measures again from its own time.
    controller->OnApplicationFocus(false);
    // Had the earlier 45 s been counted too, the total of 50 s would reset the application instead
    // of fast-forwarding by 5.0.
    engine::Clock::Advance(5s);
    controller->OnApplicationFocus(true);
    EXPECT_EQ(fastForward, 5.0f);
}

// (What leaving and coming back do to the notifications: LocalNotificationsTest.)
TEST_F(FocusRules, LeavingWithoutADataLayerSavesNothing) {
    // Removes the container SetUp created, so the loss of focus is handled without it. The layers
    // pointer must not be used after this.
    engine::GameObject::DestroyImmediate(&layers->gameObject());
    Leave();
    // rfind with position 0 returns 0 only for a key that begins with the prefix, so other keys
    // may be present.
    for (const std::string& key : prefs->Keys())
        EXPECT_NE(key.rfind("Data/User/", 0), 0u) << key;
}

TEST_F(FocusRules, EachFocusChangeIsWrittenToTheConsole) {
    Leave();
    ComeBack();
    // The fragment starts at the closing bracket, so whatever the line holds before it is left
    // unchecked.
    EXPECT_TRUE(console.Contains("] - [AppController]: (isFocus: false)"));
    EXPECT_TRUE(console.Contains("] - [AppController]: (isFocus: true)"));
}

}  // namespace
}  // namespace app_testing
