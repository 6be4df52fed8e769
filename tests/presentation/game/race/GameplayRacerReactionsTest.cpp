// What the horses of a shown race answer to besides the race's own steps: the first blast trail's glow
// on the player's horse, the booster badges of the racer that used its booster, the first-launch
// tutorial holding and releasing the race and its loops, and the stamina bars following the horse. The
// clock is stepped over the real delayed calls and tweens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZMono.h"
#include "game/mode/race/GameplayAIProcessorModule.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRaceView.h"
#include "presentation/game/race/RaceTestSupport.h"
#include "presentation/game/race/RaceTutorial.h"

namespace {

// Shows a five-racer race and acts on it from four sides: calls on the view, events on the bus, a
// scripted tutorial and the racers' own data. ScriptedTutorial answers the view's questions from
// three plain fields, so a test sets them before Show() or before the step call that should see
// the change. Show() builds the view over the fixture's members, Run() moves the engine's clock in
// tenths of a second, and RacerView() and PlayerView() read the horses back by index, the player's
// last.
class ScriptedTutorial final : public RaceTutorial {
public:
    bool complete = true;
    bool inProgress = false;
    std::optional<bool> stepRaceActive;
    bool IsCorePartComplete() const override { return complete; }
    bool IsCorePartInProgress() const override { return inProgress; }
    std::optional<bool> CurrentStepRaceActive() const override { return stepRaceActive; }
};

// Owns what the view is given pointers to (bus, audio, tutorial, cameras' world), so the view has
// to go first at the end of a test.
class RacerReactionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        engine::GameObject* root = engine::GameObject::Create("GameSceneCameraController");
        auto camera = [root](const char* name) {
            return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Camera>();
        };
        engine::Camera* player = camera("PlayerCamera");
        engine::Camera* spectator = camera("SpectatorCamera");
        cameras = root->AddComponent<GameSceneCameraController>();
        cameras->SetCameras(nullptr, player, spectator);
    }
    void TearDown() override {
        // The view was built over objects of this world, so it is destroyed while they still
        // exist.
        view.reset();
        engine::Application::ResetWorld();
    }

    // Takes the fixture's fields as they are now: a test that needs its own horses or tutorial
    // answers sets them before this call. The returned reference holds until the view is reset.
    GameplayRaceView& Show() {
        GameplayRaceView::Setup setup;
        setup.race = r.race;
        setup.round = r.round;
        setup.cameras = cameras;
        setup.audio = &audio;
        setup.bus = [this] { return static_cast<framework::IEventBusService*>(&bus); };
        setup.tutorial = &tutorial;
        // Notes the names asked for and hands back an empty sprite, so a test can tell which
        // pictures a horse wanted without loading one.
        setup.sprites = [this](const std::string& name) {
            asked.push_back(name);
            return engine::SpritePtr();
        };
        setup.horses = horses;
        setup.rig =
            *HorseRig::Parse(R"({"parts": [{"name": "Body"}, {"name": "LegFront", "x": 0.4, "y": -0.2}],
                                         "order": ["LegFront:far", "Body", "LegFront"]})");
        view = std::make_unique<GameplayRaceView>(setup);
        view->Show(nullptr);
        return *view;
    }
    GameplayRacerView& RacerView(int i) { return *view->Racers()[static_cast<std::size_t>(i)]; }
    // Looked up anew at each call, because PrepareForNextRound() replaces the racer views; don't
    // keep the reference across it.
    GameplayRacerView& PlayerView() { return *view->Racers().back(); }
    // Adding 0.5 rounds to the nearest step: 0.9 s is 9 steps even if the float product falls just
    // under 9, where a plain cast would give 8. Less than 0.05 s runs no step.
    static void Run(float seconds) { engine::Application::Step(static_cast<int>(seconds * 10 + 0.5f), 0.1); }

    // The third argument gives the racers horse data, which the tests write to; without it
    // MakeRace() passes null horses.
    racetest::Race r = racetest::MakeRace(5, 1000, true);
    racetest::RecordingAudio audio;
    framework::EventBusService bus;
    ScriptedTutorial tutorial;
    GameSceneCameraController* cameras = nullptr;
    GameplayRaceView::HorseLookup horses;
    std::vector<std::string> asked;
    // Declared last, so it is also the first member destroyed, before the objects it points to.
    std::unique_ptr<GameplayRaceView> view;
};

TEST_F(RacerReactionsTest, AHorseWearsTheSkinOfTheHorseItsAppearanceNames) {
    auto look = std::make_shared<HorseScriptableConfigData>();
    look->DefaultName = "Fury";
    // Knows one id and answers null for the others, which sends the remaining racers down the
    // fallback path.
    horses = [look](const std::string& id) {
        return id == "horse_fury" ? look : std::shared_ptr<const HorseScriptableConfigData>();
    };
    // Set before Show(), since the sprite names are asked for while the view is built and shown.
    // The id leads to the config, whose DefaultName "Fury" gives "Horse_Fury_Body".
    r.AI(0).HorseData->AppearanceId = "horse_fury";
    Show();
    auto askedFor = [this](const std::string& name) { return std::count(asked.begin(), asked.end(), name); };
    EXPECT_EQ(askedFor("Horse_Fury_Body"), 1) << "the racer";
    EXPECT_EQ(askedFor("Horse_Fury_Head"), 1) << "its indicator's picture";
    // A look the game does not know falls back to the horse's own name.
    EXPECT_EQ(askedFor("Horse_Horse2_Body"), 1);
}

TEST_F(RacerReactionsTest, TheFirstTrailLightsThePlayersGlowAfterItsDelayInStepWithItsLegsThenClearsIt) {
    GameplayRaceView& race = Show();
    // The board's trails fly to the player's horse.
    ASSERT_EQ(race.GetPlayerRacerTransform(), PlayerView().Transform());
    r.Travel(r.Player(), 120);
    race.OnRacerMovementsCalculated(0.1f, 0);
    EXPECT_FLOAT_EQ(race.GetPlayerRacerTransform()->position().x, r.Player().Position.x);

    race.PlayPlayerRacerBlastTrailAnimation(1.0f);
    Run(0.9f);
    EXPECT_FALSE(PlayerView().IsGlowing()) << "not before the delay";
    // 1.2 s after the call, so 0.2 s into the glow; the next run ends at 2.2 s, past the flare.
    Run(0.3f);
    EXPECT_TRUE(PlayerView().IsGlowing());
    EXPECT_GT(PlayerView().GlowAlpha(), 0.0f);
    EXPECT_EQ(PlayerView().GlowInitAnimationPlays(), 1);
    Run(1.0f);
    EXPECT_FALSE(PlayerView().IsGlowing()) << "the flare's end clears the glow";
    EXPECT_FLOAT_EQ(PlayerView().GlowAlpha(), 0.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RacerView(i).GlowInitAnimationPlays(), 0) << "only the player's horse glows";

    // A glow asked for a racer that is gone by its time is dropped.
    race.PlayPlayerRacerBlastTrailAnimation(0.5f);
    race.PrepareForNextRound();
    Run(1.0f);
    // The rebuilt horse starts its count at 0, while the old one stood at 1, so a late glow
    // landing on the new horse would show here.
    EXPECT_EQ(PlayerView().GlowInitAnimationPlays(), 0);
}

TEST_F(RacerReactionsTest, ABoosterUseOpensOnlyTheBadgesOfTheRacerThatUsedItAndClosesThemAfterItsSequence) {
    GameplayRaceView& race = Show();
    auto rival = std::dynamic_pointer_cast<GameplayAIRacerData>(r.racers[1]);
    ASSERT_TRUE(rival);
    // The event carries the racer itself, and index 1 is the only place where a racer badge and an
    // indicator badge may open. An untouched badge reports an empty state.
    bus.Raise(AIBoosterUseGameplayActionEvent(rival, 12, nullptr));
    Run(0.1f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RacerView(i).BoosterBadge()->AnimatorState(), i == 1 ? "Open" : "") << i;
        EXPECT_EQ(race.Indicators()[static_cast<std::size_t>(i)]->BoosterBadge().AnimatorState(),
                  i == 1 ? "Open" : "")
            << i;
    }
    // The player's own booster: its badge only, never an indicator's.
    bus.Raise(BoosterBlastGameplayActionEvent(nullptr));
    // A second booster event while the badge is open leaves it "Open" but plays the used animation
    // again, hence the count of 2.
    bus.Raise(BoosterColorChangeGameplayActionEvent(nullptr));
    Run(0.1f);
    EXPECT_EQ(PlayerView().BoosterBadge()->AnimatorState(), "Open");
    EXPECT_EQ(PlayerView().BoosterBadge()->UsedAnimationPlays(), 2);
    EXPECT_EQ(race.Indicators().back()->BoosterBadge().AnimatorState(), "");
    EXPECT_EQ(RacerView(0).BoosterBadge()->AnimatorState(), "");

    // 0.1 + 0.1 + 2.4 = 2.6 s have passed since the rival's event when its badges are read.
    Run(2.4f);
    EXPECT_EQ(RacerView(1).BoosterBadge()->AnimatorState(), "Close");
    EXPECT_EQ(race.Indicators()[1]->BoosterBadge().AnimatorState(), "Close");

    // Hidden, the racers hear the bus no more.
    race.Hide();
    // There is no assertion after this: the event and the step just have to run through with the
    // racers gone.
    bus.Raise(AIBoosterUseGameplayActionEvent(rival, 12, nullptr));
    Run(0.1f);
}

TEST_F(RacerReactionsTest, TheFirstLaunchTutorialHoldsTheHorsesAndPausesTheLoopsUntilAStepLetsTheRaceGo) {
    tutorial.complete = false;
    tutorial.inProgress = true;
    tutorial.stepRaceActive = false;
    // The tutorial's derby is made already running: its loops start paused, its horses frozen mid-run.
    GameplayRaceView& race = Show();
    EXPECT_EQ(audio.calls,
              (std::vector<std::string>{
                  "play Game_HorseSteps_SfxAudioData", "play Game_Race_Background_Noise_SfxAudioData",
                  "pause Game_HorseSteps_SfxAudioData", "pause Game_Race_Background_Noise_SfxAudioData"}));
    // A last move of 0.2 is what gives the player its run speed of 0.8 once released; while held
    // the speed stays 0, although the horse still counts as running.
    r.Player().SetLastMovedBaseDistance(0.2f);
    race.OnRacerMovementsCalculated(0.1f, 0);
    for (const auto& racer : race.Racers()) {
        EXPECT_TRUE(racer->IsRunning());
        EXPECT_FLOAT_EQ(racer->RunSpeed(), 0.0f) << "held";
        EXPECT_FALSE(racer->AreEffectsOn());
    }

    // The holding step completes; the next one runs the race.
    TutorialDerbyData running;
    running.IsRaceActive = true;
    // The scripted answer is changed before the view is told, as the view may ask the tutorial
    // during the call. The loops are checked after the completion, the run speeds after the next
    // step's start.
    tutorial.stepRaceActive = true;
    race.OnTutorialStepComplete(TutorialPartId::Core);
    EXPECT_TRUE(audio.IsPlaying("Game_HorseSteps_SfxAudioData"));
    EXPECT_TRUE(audio.IsPlaying("Game_Race_Background_Noise_SfxAudioData"));
    EXPECT_EQ(audio.Count("resume Game_HorseSteps_SfxAudioData"), 1) << "once, not once per horse";
    EXPECT_EQ(audio.Count("resume Game_HorseSteps_WithFlaming_SfxAudioData"), 0) << "no fire burns";
    race.OnTutorialStepStart(TutorialPartId::Core, &running);
    EXPECT_FLOAT_EQ(PlayerView().RunSpeed(), 0.8f);
    // This racer has no move recorded and runs at 0.4, half the player's speed.
    EXPECT_FLOAT_EQ(RacerView(0).RunSpeed(), 0.4f);
    EXPECT_TRUE(PlayerView().AreEffectsOn());

    // A step that holds the race again.
    TutorialDerbyData holding;
    tutorial.stepRaceActive = false;
    race.OnTutorialStepStart(TutorialPartId::Core, &holding);
    EXPECT_FLOAT_EQ(PlayerView().RunSpeed(), 0.0f);
    EXPECT_FALSE(audio.IsPlaying("Game_HorseSteps_SfxAudioData"));
    // One pause came from Show(), the second from this step.
    EXPECT_EQ(audio.Count("pause Game_HorseSteps_SfxAudioData"), 2);

    // The player's horse home in the tutorial's derby: the first cheer only, and the loops stop.
    audio.calls.clear();
    // Clearing the call list leaves the recorder's playing and paused lists alone, so the counts
    // below belong to the finish only while the loops are still known as paused.
    r.Player().SetDidFinish(true);
    EXPECT_EQ(audio.Count("play Game_FinishCrowdCheer_1_SfxAudioData"), 1);
    EXPECT_EQ(audio.Count("play Game_FinishCrowdCheer_2_SfxAudioData"), 0);
    EXPECT_EQ(audio.Count("stop Game_HorseSteps_SfxAudioData"), 1);
    EXPECT_EQ(audio.Count("stop Game_Race_Background_Noise_SfxAudioData"), 1);

    // The part's end frees the horses.
    tutorial.inProgress = false;
    tutorial.complete = true;
    // Both tutorial fields are switched before this call; the speed then returns to 0.8 from the
    // same last move.
    race.OnTutorialPartCompleted();
    EXPECT_FLOAT_EQ(PlayerView().RunSpeed(), 0.8f);
}

TEST_F(RacerReactionsTest, TheStaminaBarsFollowTheHorseAsItsStaminaChanges) {
    Show();
    HorseStaminaInfoUI* bars = PlayerView().Stamina();
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->ActiveBarCount(), 7);
    r.Player().HorseData->SetStamina(30);
    // Seven bars for 100 make about 14.3 each. 30 fills 2.1 bars and shows 3, 28 fills 1.96 and
    // shows 2, so a bar stays lit while part of it is left.
    EXPECT_EQ(bars->ActiveBarCount(), 3) << "at once, without a movement step";
    r.Player().HorseData->SetStamina(28);
    EXPECT_EQ(bars->ActiveBarCount(), 2);
    // Bars go out from the high end: the third one, index 2, is the one just lost.
    EXPECT_FALSE(bars->IsBarActive(2));
    EXPECT_EQ(RacerView(0).Stamina()->ActiveBarCount(), 7) << "another horse's bars stay";
}

}  // namespace
