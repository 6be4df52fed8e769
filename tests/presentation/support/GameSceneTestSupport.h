/*
 * Lets a test play a derby on the real mode manager and look at it through the real game screens,
 * while the screens' surroundings are plain fields. FakeContext answers the screens' questions
 * from values a test sets and writes their side effects into lists a test reads. GameSceneWorld
 * ties it to the derby world: SetUp hands over the event bus, DerbyOf makes the derby, and
 * ShowRoot then builds controller and view on top. That order matters, since ShowRoot reads the
 * manager's model and the Gameplay accessors go through the root.
 */
#pragma once
// A derby on the real game mode (the game-mode tests' world) with the game scene's screens over it: a
// context that records sounds, haptics and tutorial offers, and the root built from its real template.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameController.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "presentation/game/scene/GameSceneTemplates.h"
#include "services/assets/MainKey.h"
#include "support/game/mode/ManagerTestSupport.h"

namespace gamescenetest {

class FakeContext final : public IGameSceneContext {
public:
    // None of these three pointers is owned here. SetUp fills in the bus and DerbyOf the manager,
    // so NormalMode answers null until a derby has been made; popups stays null unless a test sets
    // it.
    NormalModeManager* manager = nullptr;
    framework::IEventBusService* bus = nullptr;
    PopupManager* popups = nullptr;
    framework::ZEvent<float> fastForward;
    bool tutorialActive = false;
    bool tutorialPartCurrent = false;
    bool coreComplete = true;
    std::map<std::string, int> preferences;
    std::map<std::string, std::shared_ptr<const HorseItemData>> horses;
    std::map<std::string, std::shared_ptr<const BoosterItemData>> boosters;

    std::vector<std::string> sounds;  // "play X", "stop X", "reset X"
    std::vector<app::HapticPreset> haptics;
    std::vector<std::string> tutorialOffers;

    NormalModeManager* NormalMode() override { return manager; }
    framework::IEventBusService* EventBus() override { return bus; }
    void PlaySound(const std::string& clip) override { sounds.push_back("play " + clip); }
    void StopSound(const std::string& clip) override { sounds.push_back("stop " + clip); }
    void ResetAudioGroup(const std::string& group) override { sounds.push_back("reset " + group); }
    void PlayHaptic(app::HapticPreset preset) override { haptics.push_back(preset); }
    bool IsTutorialActive() override { return tutorialActive; }
    bool IsTutorialPartCurrent() override { return tutorialPartCurrent; }
    bool IsCoreTutorialComplete() override { return coreComplete; }
    // The action data is ignored. Only which of the two calls was made is kept, as the word "part"
    // or "step" in front of the same text.
    void InvokeTutorialPartAction(std::shared_ptr<TutorialActionData>) override {
        tutorialOffers.push_back("part derby-start");
    }
    void InvokeTutorialStepAction(std::shared_ptr<TutorialActionData>) override {
        tutorialOffers.push_back("step derby-start");
    }
    framework::ZEvent<float>* FastForwardRequestedEvent() override { return &fastForward; }
    PopupManager* Popup() override { return popups; }
    // A key the test has not put into preferences gives back the caller's own default, so a test
    // lists only the settings it wants to change.
    int GetPreferenceInt(const std::string& key, int def) override {
        auto it = preferences.find(key);
        return it == preferences.end() ? def : it->second;
    }
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const HorseItemData> FindHorseItem(const std::string& id) override {
        auto it = horses.find(id);
        return it == horses.end() ? nullptr : it->second;
    }
    std::shared_ptr<const BoosterItemData> FindBoosterItem(const std::string& id) override {
        auto it = boosters.find(id);
        return it == boosters.end() ? nullptr : it->second;
    }
};

// The derby world with the root of the game scene built over its derby.
class GameSceneWorld : public modetest::DerbyWorld {
protected:
    // The context gets the address of the bus inside the base world's env. The manager cannot be
    // given yet, because it belongs to a derby that DerbyOf has still to make.
    void SetUp() override {
        DerbyWorld::SetUp();
        GameSceneTemplates::Register();
        context.bus = &env.bus;
    }
    // Taken down from the top: the root is closed and destroyed while the context is still in
    // scope and the derby world still stands. A test that never called ShowRoot has no root, hence
    // the null check.
    void TearDown() override {
        if (root)
            root->DeInit();
        root.reset();
        scope.reset();
        DerbyWorld::TearDown();
    }

    // A derby of `rounds` rounds with `racers` racers (the player and racers - 1 computer racers).
    void DerbyOf(int racers, bool coreComplete = true, int rounds = 1) {
        // The player takes one place, so racers = 5 makes four opponents, ai_0 to ai_3. Clearing
        // first keeps a second call in the same test from adding to the earlier list.
        services.opponents.clear();
        for (int i = 0; i < racers - 1; ++i)
            services.opponents.push_back(std::make_shared<AINormalModeConfigData>(
                "ai_" + std::to_string(i), "", MinMaxComponent(1, 2), MinMaxComponent(50, 60),
                Difficulty::Easy, std::vector<AIDerbyBasedConfigDataPtr>{}));
        // The flag lives in three places, the mode's source, the world's env and the screens'
        // context. They are set together so that mode and screens agree on it.
        source.coreComplete = coreComplete;
        env.coreTutorialComplete = coreComplete;
        context.coreComplete = coreComplete;
        std::vector<RoundConfigDataPtr> list;
        for (int i = 1; i <= rounds; ++i)
            list.push_back(modetest::Round(std::to_string(i), racers));
        Derby(list);
        context.manager = manager.get();
    }

    // The root over the derby, from the real "GameView" template, shown.
    void ShowRoot() {
        // A failed ASSERT leaves only this helper and not the calling test; root is then still
        // unset, and the accessors below cannot be used.
        auto found = engine::ObjectTemplates::Find(app::MainKey::Game, GameView::TemplateName);
        ASSERT_NE(found, nullptr);
        view = found->Instantiate()->GetComponent<GameView>();
        ASSERT_NE(view, nullptr);
        root = ViewFactory::Controller<GameController>(
            std::make_shared<GameModelData>(manager->NormalModeData()), view);
        root->Show();
    }

    GameplayController* Gameplay() const { return root->GameContainer()->Gameplay(); }
    GameplayView* GameplayScreen() const { return root->GameContainer()->Gameplay()->View(); }

    void Frame() override {
        engine::Application::Step(1, kDelta);
        env.Step(kDelta, kDelta);
        StepManager();
        now += kDelta;
    }

    FakeContext context;
    // Declared after context, so it is also destroyed before the context it was made from, even
    // without the reset in TearDown.
    std::unique_ptr<GameSceneContext::Scope> scope = std::make_unique<GameSceneContext::Scope>(context);
    GameView* view = nullptr;
    std::unique_ptr<GameController> root;
    double now = 0;
};

}  // namespace gamescenetest
