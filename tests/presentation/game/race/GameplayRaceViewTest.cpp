// The race strip as the game scene hosts it: built from a race and its round, it follows the race's
// own events, and the horse rig it draws with is checked when read.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRaceView.h"
#include "presentation/game/race/HorseRig.h"
#include "presentation/game/race/RaceTestSupport.h"

namespace {

// Checks the parsing of horse rig JSON, then drives one view through two rounds of a five-racer
// race. The second test builds two cameras under a common root, gives the view its Setup and from
// then on acts mostly on the race data: a state change, travelled distances, a finish flag, a
// raised movement event. The order matters, because the assertions read what the step just before
// them left in the cameras, racers, indicators and recorded audio. The view sits in an inner scope
// so that it is destroyed before the last ResetWorld().
TEST(HorseRigTest, ReadsTheBakersRigAndRefusesABrokenOne) {
    const auto rig = HorseRig::Parse(
        R"({"parts": [{"name": "Body", "x": 0, "y": 0}, {"name": "LegFront", "x": 0.4, "y": -0.16}],
            "order": ["LegFront:far", "Body", "LegFront"]})");
    ASSERT_TRUE(rig);
    ASSERT_EQ(rig->order.size(), 3u);
    // The order holds three entries for two parts: the ":far" ending is split off into the flag,
    // so the entry keeps the bare name that Find() looks up.
    EXPECT_TRUE(rig->order[0].far);
    EXPECT_EQ(rig->order[0].part, "LegFront");
    EXPECT_FLOAT_EQ(rig->Find("LegFront")->offset.x, 0.4f);
    // Refused are an empty text, an array at the top level, no parts with no order, a part without
    // a name, an order naming an unknown part, and an order entry that is a number.
    for (const char* bad :
         {"", "[]", R"({"parts": []})", R"({"parts": [{"x": 1}], "order": []})",
          R"({"parts": [], "order": ["Body"]})", R"({"parts": [{"name": "Body"}], "order": [3]})"})
        EXPECT_FALSE(HorseRig::Parse(bad)) << bad;
}

TEST(GameplayRaceViewTest, AHostedRaceBuildsItsRacersAndIndicatorsAndFollowsTheRace) {
    engine::Application::ResetWorld();
    engine::GameObject* root = engine::GameObject::Create("GameSceneCameraController");
    auto camera = [root](const char* name) {
        return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Camera>();
    };
    engine::Camera* player = camera("PlayerCamera");
    engine::Camera* spectator = camera("SpectatorCamera");
    auto* cameras = root->AddComponent<GameSceneCameraController>();
    cameras->SetCameras(nullptr, player, spectator);

    racetest::Race r = racetest::MakeRace(5, 1000);
    racetest::RecordingAudio audio;
    GameplayRaceView::Setup setup;
    setup.race = r.race;
    setup.round = r.round;
    setup.environment = EnvironmentType::Night;
    setup.cameras = cameras;
    setup.audio = &audio;
    setup.sprites = [](const std::string&) { return engine::SpritePtr(); };
    setup.rig = *HorseRig::Parse(R"({"parts": [{"name": "Body"}], "order": ["Body"]})");
    {
        GameplayRaceView view(setup);
        view.Show(nullptr);
        EXPECT_EQ(view.Racers().size(), 5u);
        EXPECT_EQ(view.Indicators().size(), 5u);
        EXPECT_EQ(view.Environment()->PieceCount("Stars"), 19);
        EXPECT_FLOAT_EQ(player->transform().position().x, 96.03f);

        r.race->StateData->ChangeState(RaceState::InProgress);
        EXPECT_EQ(view.StartingBox()->FlagsStarted(), 5);
        EXPECT_TRUE(view.Racers().back()->IsRunning());
        EXPECT_EQ(audio.Count("play Game_HorseSteps_SfxAudioData"), 1);

        r.Travel(r.Player(), 200);
        r.Travel(r.AI(0), 300.01f);
        r.race->RaiseRacerMovementsCalculatedEvent();
        // 200 travelled moves the camera by 30, or 0.15 a unit, which also gives the 150 expected
        // after the full 1000.
        EXPECT_FLOAT_EQ(player->transform().position().x, 96.03f + 30);
        EXPECT_EQ(view.Indicators()[0]->Data().DistanceInfoState, RacerDistanceInfoState::Front);
        // The rival leads by 300.01 - 200 = 100.01, shown without its fraction.
        EXPECT_EQ(view.Indicators()[0]->DistanceText(), "100");

        r.Travel(r.Player(), 1000);
        r.Player().SetDidFinish(true);
        // No movement event is raised between Travel() and this check, so the camera has to react
        // to the racer's own data.
        EXPECT_FLOAT_EQ(player->transform().position().x, 96.03f + 150);
        EXPECT_EQ(audio.Count("play Game_FinishCrowdCheer_1_SfxAudioData"), 1);

        // The next round: the race change puts the cameras at the box, the rebuild leaves them there.
        racetest::Race next = racetest::MakeRace(5, 1000);
        view.OnCurrentRaceChanged(next.race, next.round);
        view.PrepareForNextRound();
        EXPECT_NEAR(player->transform().position().x, 97.1f, 1e-4);
        ASSERT_EQ(view.Racers().size(), 5u);
        EXPECT_FALSE(view.Racers().back()->IsRunning());
        EXPECT_EQ(view.Indicators()[0]->Data().RacerData.get(), &next.AI(0));
        r.race->RaiseRacerMovementsCalculatedEvent();  // the old race reaches nothing now
        EXPECT_NEAR(player->transform().position().x, 97.1f, 1e-4);
        next.race->RaiseRacerMovementsCalculatedEvent();
        // The new player has travelled nothing, so the first movement step takes the camera from
        // 97.1 back to the start value 96.03.
        EXPECT_FLOAT_EQ(player->transform().position().x, 96.03f);

        view.Hide();
        EXPECT_TRUE(view.Racers().empty());
        // Hidden, the race's events reach nothing.
        r.race->RaiseRacerMovementsCalculatedEvent();
    }
    engine::Application::ResetWorld();
}

}  // namespace
