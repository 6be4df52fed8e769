// Quitting in the middle of a normal derby: the stamina the player's horse has spent so far in the race
// reaches the store, rounded as at a finish, instead of the value from before the race.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Boot.h"
#include "app/StartupTestSupport.h"
#include "app/debug/DebugOptionsPanel.h"
#include "app/scenes/PresentationLayer.h"
#include "app/scenes/SceneController.h"
#include "app/scenes/TransitionUI.h"
#include "app/shell/LayerContainer.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/debug/DebugPanel.h"
#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"

namespace app_testing {
namespace {

// The game runs on the whole app that StartupWorld starts, while the saved value is read straight
// from the preference store. The test can therefore tell what was written apart from what the
// running race holds in memory.
class QuitSave : public StartupWorld {
protected:
    void SetUp() override {
        StartupWorld::SetUp();
        // The debug panel is emptied before DebugOptionsPanel starts, so nothing left by an
        // earlier test is on it when the test invokes "Blast: 20". TearDown undoes this in reverse
        // order, the options before the world.
        engine::DebugPanel::Clear();
        app::DebugOptionsPanel::Start(false);
    }
    void TearDown() override {
        app::DebugOptionsPanel::Stop();
        StartupWorld::TearDown();
    }
    // Gives null while there is no game container, so a polled condition can call it before the
    // game scene is built. Player() makes no such check and may be called only once this has
    // returned a manager.
    static NormalModeManager* Derby() {
        GameManagerContainer* container = GameManagerContainer::Instance();
        return container ? container->NormalMode() : nullptr;
    }
    static GameplayRacerDataPtr Player() {
        return Derby()->NormalModeData()->CurrentRaceData()->GetFocusedRacerData(GameMode::Normal);
    }
    // The stamina of the active horse as the store holds it (its carrot condition).
    static double SavedStamina() {
        // The preference holds Base64 text around the JSON, so it has to be decoded before it can
        // be parsed.
        const auto text = framework::Base64::Decode(engine::Preferences::GetString("Data/User/Horse.json"));
        const auto horses = nlohmann::json::parse(text);
        for (const auto& horse : horses.at("HorseDataList"))
            if (horse.at("Id") == horses.at("ActiveHorseId"))
                for (const auto& condition : horse.at("HorseConditionDataList"))
                    if (condition.at("Condition") == "Carrot")
                        return condition.at("Value").get<double>();
        // No stamina is negative here, so -1 marks an active horse without a "Carrot" condition;
        // the check that the value before the race is above 0 then ends the test.
        return -1;
    }
};

TEST_F(QuitSave, QuittingMidRaceSavesTheStaminaSpentSoFarRoundedAsAtAFinish) {
    Start();
    app::InitializerManager::Instance()->InitializerReadyEvent.Add(
        [](app::InitializerManager*, const app::InitializerReadyEventArgs& e) {
            if (e.InitializerInfo.ProcessValue == 70)
                RepositoryContainer::Instance()
                    .Tutorial()
                    ->GetPartData(TutorialPartId::Core)
                    ->SetState(TutorialPartState::Complete);
        });
    ASSERT_TRUE(RunToReady());
    auto* layer = app::LayerContainer::Instance()->Presentation();
    ASSERT_TRUE(RunUntil([] { return app::SceneController::Instance()->CurrentScene() == "02 - Lobby"; }));
    ASSERT_TRUE(RunUntil(
        [layer] { return !layer->IsChanging() && !app::TransitionUI::Instance()->IsTransitionActive(); }));

    auto* managers = AppManagerContainer::Instance();
    ASSERT_TRUE(managers && managers->Derby() && managers->Booster());
    ASSERT_FALSE(managers->Derby()->DerbyConfigDataList().empty());
    ASSERT_TRUE(managers->Booster()->AllowPlayWithActiveBoosterItem());
    const double before = SavedStamina();
    ASSERT_GT(before, 0);
    managers->Derby()->InitiateDerby(managers->Derby()->DerbyConfigDataList().front());
    // The checks run from left to right and each one guards the next: Player() dereferences
    // Derby(), and HorseData is reached through Player().
    ASSERT_TRUE(RunUntil(
        [] { return Derby() && Derby()->IsAllModulesReady() && Player() && Player()->HorseData; }, 2000));
    // The player's horse runs (the race help pushes it) until it has spent some stamina.
    ASSERT_TRUE(RunUntil(
        [] {
            // Runs again at each poll, so the push is repeated until the stamina is under 99. A
            // horse that has finished can no longer meet the condition, so the wait fails instead
            // of letting a finish do the saving.
            engine::DebugPanel::Invoke("Gameplay", "Blast: 20");
            return Player()->HorseData->Stamina < 99.0f && !Player()->DidFinish;
        },
        4000));
    const float inRace = Player()->HorseData->Stamina;
    ASSERT_EQ(SavedStamina(), before) << "nothing has saved the race's stamina yet";

    app::SaveAtQuit();
    // nearbyint rounds to the nearest whole number and, in the default rounding mode, sends halves
    // to the even one: 97.6 is stored as 98, and 98.5 as 98 too.
    EXPECT_EQ(SavedStamina(), std::nearbyint(inRace)) << "in race " << inRace;
}

}  // namespace
}  // namespace app_testing
