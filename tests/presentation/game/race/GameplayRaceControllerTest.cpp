// The race cameras and the race's sounds: where the cameras stand through a race, which horse the
// spectator camera shows, and what the horses' standings and finishes play.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRaceController.h"
#include "presentation/game/race/GameplayRacerController.h"
#include "presentation/game/race/GameplayRacerVFXUI.h"
#include "presentation/game/race/RaceAudio.h"
#include "presentation/game/race/RaceTestSupport.h"

namespace {

using racetest::MakeRace;
using racetest::RecordingAudio;

// Gives the camera tests a small world: a root object with two cameras below it and the controller
// that switches between them. Both cameras start at x 0, while a race lies around x 96 to 246, so
// the positions the tests expect can only come from the code under test.
class RaceCamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject* root = engine::GameObject::Create("GameSceneCameraController");
        auto camera = [root](const char* name) {
            auto* c = engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Camera>();
            // The height and depth are non-zero on purpose: a later check on y can then tell a
            // camera that kept its height from one that was put at the origin.
            c->transform().SetPosition({0, -1.5f, -10});
            return c;
        };
        engine::Camera* player = camera("PlayerCamera");
        engine::Camera* spectator = camera("SpectatorCamera");
        cameras = root->AddComponent<GameSceneCameraController>();
        cameras->SetCameras(nullptr, player, spectator);
    }
    void TearDown() override { engine::Application::ResetWorld(); }

    float PlayerX() const { return cameras->PlayerCamera()->transform().position().x; }
    float SpectatorX() const { return cameras->SpectatorCamera()->transform().position().x; }

    // The root object holds this component and the fixture only borrows it, so it is set again in
    // SetUp for each test, after the world was reset.
    GameSceneCameraController* cameras = nullptr;
    RecordingAudio audio;
};

// Follows one race by hand: show it, let the player's horse run, let another racer finish, then
// the player. One unit of distance is 0.15 units of x, so 400 travelled puts the cameras 60 to the
// right, and the line of a 1000 race is 150 from the start.
TEST_F(RaceCamerasTest, BothCamerasRideWithThePlayersHorseAndJumpToTheLineWhenItIsHome) {
    racetest::Race r = MakeRace(7, 1000);
    GameplayRaceController race(r.race, r.round, GameMode::Normal, cameras, &audio);
    race.OnShow();
    EXPECT_TRUE(cameras->IsPlayerCameraActive());
    EXPECT_FLOAT_EQ(PlayerX(), 95.93f);
    EXPECT_FLOAT_EQ(SpectatorX(), 95.93f);
    // The cameras keep their height and depth.
    EXPECT_FLOAT_EQ(cameras->SpectatorCamera()->transform().position().y, -1.5f);

    r.Travel(r.Player(), 400);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(PlayerX(), 95.93f + 60);
    EXPECT_FLOAT_EQ(SpectatorX(), PlayerX());

    // Another racer finishing moves nothing while the player's horse still runs.
    r.AI(0).SetDidFinish(true);
    race.OnRacerFinished();
    EXPECT_FLOAT_EQ(PlayerX(), 95.93f + 60);

    // The horse is taken past the line, to 95.93 + 151.5 = 247.43, so that an expected 245.93
    // (95.93 + 150) proves the cameras went to the line and not to the horse.
    r.Travel(r.Player(), 1010);
    r.Player().SetDidFinish(true);
    race.OnRacerFinished();
    EXPECT_FLOAT_EQ(PlayerX(), 245.93f);
    EXPECT_FLOAT_EQ(SpectatorX(), 245.93f);
    // Finished horses run on past the line; the player camera stays on it.
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(PlayerX(), 245.93f);
}

// The cameras are first put into the wrong state, with the spectator camera on, so that the switch
// back to the player's has to come from OnCurrentRaceChanged.
TEST_F(RaceCamerasTest, ANewRacePutsBothCamerasAtTheStartingBoxWithThePlayerCameraOn) {
    racetest::Race first = MakeRace(7, 1000);
    GameplayRaceController race(first.race, first.round, GameMode::Normal, cameras, &audio);
    race.OnShow();
    cameras->SwitchBaseCamera(false);
    racetest::Race next = MakeRace(7, 1000);
    race.OnCurrentRaceChanged(next.race, next.round);
    EXPECT_TRUE(cameras->IsPlayerCameraActive());
    // 97.0 is the player's start at 95.93 plus 1.07. The camera therefore waits a little right of
    // the horse until the first UpdateCameraPositions pulls it back to 95.93.
    EXPECT_NEAR(PlayerX(), 97.0f, 1e-4);
    EXPECT_NEAR(SpectatorX(), 97.0f, 1e-4);
    // Compares addresses, not values: both races were made with the same arguments, so only the
    // identity shows that the controller let go of the first race's player.
    EXPECT_EQ(race.FocusedRacerData().get(), &next.Player());
    // The first movement step of the new race brings them to its horse.
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(PlayerX(), 95.93f);
}

// Walks the spectator camera through its choices in one race. It follows the unfinished computer
// horse with the best standing, and rests on the line when none is left, or when it is already
// there and the horse to follow is within half a screen. The steps build on each other, because
// where the camera stands now decides whether it stays parked.
TEST_F(RaceCamerasTest, TheSpectatorCameraShowsTheBestPlacedRunningHorseAndParksOnTheLine) {
    racetest::Race r = MakeRace(5, 1000);  // finish line at 96.03 + 150
    const float finish = 96.03f + 150;
    GameplayRaceController race(r.race, r.round, GameMode::Normal, cameras, &audio);
    race.SetScreenWidthPixels(1080);  // half a screen: 5.4 units
    race.OnShow();
    // Only the flag is set and OnRacerFinished is not called, so the cameras do not jump to the
    // line here. The player's camera keeps the x that is stored below for comparison.
    r.Player().SetDidFinish(true);
    cameras->SwitchBaseCamera(false);
    const float playerCameraX = PlayerX();

    // AI(0) gets the worse standing of 3, AI(1) and AI(2) share 2. AI(1) comes first in the list
    // and has also run furthest, 700 against 600 and 500.
    r.Travel(r.AI(0), 500);
    r.AI(0).SetStanding(3);
    r.Travel(r.AI(1), 700);
    r.AI(1).SetStanding(2);
    r.AI(2).SetStanding(2);  // the same standing: the earlier in the list wins
    r.Travel(r.AI(2), 600);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), r.AI(1).Position.x);
    EXPECT_FLOAT_EQ(PlayerX(), playerCameraX) << "only the spectator camera moves";

    // Within half a screen of the line, but the camera is not on the line yet: it still follows.
    r.Travel(r.AI(1), 980);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), r.AI(1).Position.x);

    // A finished horse is never followed; once the camera is on the line it stays while the next one is
    // close.
    r.AI(1).SetDidFinish(true);
    r.Travel(r.AI(2), 990);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), r.AI(2).Position.x);
    r.AI(2).SetDidFinish(true);
    r.AI(3).SetDidFinish(true);
    r.Travel(r.AI(0), 990);
    r.AI(0).SetDidFinish(true);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), finish) << "no running computer horse";
    // The horse runs again at 990, 1.5 units of x before the line. The camera was put on the line
    // by the step before, so this time closeness does hold it there.
    r.AI(0).SetDidFinish(false);
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), finish) << "parked: the last one is within half a screen";
    r.Travel(r.AI(0), 900);  // 15 units short: more than half a screen
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), r.AI(0).Position.x);
    // At the round's end it rests on the line.
    r.round->StateData->State = RoundState::End;
    // AI(0) is still running 15 units short and was being followed a moment ago, so the move to
    // the line can only come from the round's state.
    race.UpdateCameraPositions();
    EXPECT_FLOAT_EQ(SpectatorX(), finish);
}

TEST_F(RaceCamerasTest, OnlyTheRoundsEndStopsTheRaceLoops) {
    racetest::Race r = MakeRace(3, 100);
    GameplayRaceController race(r.race, r.round, GameMode::Normal, cameras, &audio);
    // One controller and one recorder go through all four states, so the single check after the
    // loop covers each of them. It must come before End, which does make calls.
    for (RoundState s :
         {RoundState::Begin, RoundState::InProgress, RoundState::LastChance, RoundState::FastForward})
        race.OnRoundStateChanged(s);
    EXPECT_TRUE(audio.calls.empty());
    race.OnRoundStateChanged(RoundState::End);
    // The whole list is compared, so the order counts as well: both loops stop before the
    // environment volume is reset.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop Game_HorseSteps_SfxAudioData",
                                                     "stop Game_Race_Background_Noise_SfxAudioData",
                                                     "reset EnvironmentSFX"}));
}

// The speed is four times the step, held between 0.4 and 1.5: 0.05 gives 0.2 and is raised to 0.4,
// 0.2 gives 0.8, 0.375 lands exactly on 1.5, and 2 gives 8 and is cut to 1.5. A holding step
// overrides the lower limit too, so the result is 0 and not 0.4.
TEST(RacerRunSpeedTest, FourTimesTheLastStepKeptBetweenTheLimitsAndStoppedByAHoldingTutorialStep) {
    struct Case {
        float moved;
        float speed;
    };
    for (Case c : {Case{0, 0.4f}, Case{0.05f, 0.4f}, Case{0.2f, 0.8f}, Case{0.375f, 1.5f}, Case{2, 1.5f}})
        EXPECT_FLOAT_EQ(GameplayRacerController::RunSpeed(c.moved, false), c.speed) << c.moved;
    EXPECT_FLOAT_EQ(GameplayRacerController::RunSpeed(0.2f, true), 0);
}

// RefreshVFX takes whether the racer has finished, its speed and the current time in seconds. Time
// is passed in, so the test can step to either side of the 1.5 second minimum without waiting.
TEST(RacerFireTest, LightsAt27BurnsAtLeastOneAndAHalfSecondsAndOnlyThePlayerHearsIt) {
    RecordingAudio audio;
    GameplayRacerVFXUI fire({5, true}, &audio);
    fire.RefreshVFX(false, 26.9f, 10.0);
    EXPECT_FALSE(fire.IsFireBurning());
    fire.RefreshVFX(false, 27.0f, 10.0);
    EXPECT_TRUE(fire.IsFireBurning());
    EXPECT_FLOAT_EQ(fire.FireTrackLifetime(), 1.0f);
    EXPECT_FLOAT_EQ(fire.SparkLifetimeLow(), 1.5f);
    EXPECT_FLOAT_EQ(fire.SparkLifetimeHigh(), 2.5f);
    EXPECT_EQ(audio.Count("play Game_HorseSteps_WithFlaming_SfxAudioData"), 1);
    // Slow again, but not yet 1.5 s after lighting: it keeps burning.
    fire.RefreshVFX(false, 5.0f, 11.4);
    EXPECT_TRUE(fire.IsFireBurning());
    // Exactly 1.5 s after lighting at 10.0 the minimum is over, and 26.9 is below the limit of 27,
    // so the fire goes out and its sound stops.
    fire.RefreshVFX(false, 26.9f, 11.5);
    EXPECT_FALSE(fire.IsFireBurning());
    EXPECT_EQ(audio.Count("stop Game_HorseSteps_WithFlaming_SfxAudioData"), 1);

    // Fast all along, it burns past 1.5 s and is not lit a second time.
    fire.RefreshVFX(false, 30.0f, 20.0);
    fire.RefreshVFX(false, 30.0f, 25.0);
    EXPECT_TRUE(fire.IsFireBurning());
    // Two starts in total: the lighting at 10.0 and the one at 20.0. The refresh at 25.0 adds
    // none.
    EXPECT_EQ(audio.Count("play Game_HorseSteps_WithFlaming_SfxAudioData"), 2);

    // A computer horse's fire and a finished player's fire light in silence.
    RecordingAudio quiet;
    GameplayRacerVFXUI ai({1, false}, &quiet);
    // Lit at 0 and slow again at 2, past the minimum, so that both the start and the end of a
    // computer horse's fire are covered by the check for silence.
    ai.RefreshVFX(false, 40, 0);
    ai.RefreshVFX(false, 0, 2);
    GameplayRacerVFXUI finished({5, true}, &quiet);
    finished.RefreshVFX(true, 40, 0);
    EXPECT_TRUE(finished.IsFireBurning());
    EXPECT_TRUE(quiet.calls.empty());
}

// Each call compares the racer's standing with the one remembered from the call before; a smaller
// number is a place gained. The remembered standing moves on even when no sound is played.
TEST(RacerSoundsTest, ThePlayersHorseHearsAPlaceGainedOrLostUnlessEliminated) {
    racetest::Race r = MakeRace(5, 1000);
    RecordingAudio audio;
    auto player = r.racers.back();
    GameplayRacerController controller(player, &audio);
    player->SetStanding(3);  // 5 -> 3
    controller.OnRacerStandingChanged();
    player->SetStanding(2);
    controller.OnRacerStandingChanged();  // still playing: not started again
    EXPECT_EQ(audio.Count("play Game_GettingOneFrontOfHorse_SfxAudioData"), 1);
    player->SetStanding(4);
    controller.OnRacerStandingChanged();
    EXPECT_EQ(audio.Count("play Game_GettingOneBehindOfHorse_SfxAudioData"), 1);
    EXPECT_EQ(controller.PreviousStanding(), 4);

    // Forgets the sounds that count as still playing. Otherwise the silence below could be due to
    // those and not to the elimination.
    audio.playing.clear();
    player->SetIsEliminated(true);
    player->SetStanding(1);
    controller.OnRacerStandingChanged();
    EXPECT_EQ(controller.PreviousStanding(), 1);
    GameplayRacerController ai(r.racers[0], &audio);
    r.racers[0]->SetStanding(5);
    ai.OnRacerStandingChanged();
    // Counts over the whole test: one gain and one loss. Neither the eliminated player's jump from
    // 4 to 1 nor the computer horse's change added a call.
    EXPECT_EQ(audio.calls.size(), 2u);
}

// Two controllers share one recorder, and both are told about the focused racer, here the player.
// What a computer horse's finish plays depends on whether that focused racer is already home.
TEST(RacerSoundsTest, TheFocusedFinishCheersAndLaterFinishersReplayTheSecondCheer) {
    racetest::Race r = MakeRace(5, 1000);
    RecordingAudio audio;
    GameplayRacerController player(r.racers.back(), &audio);
    GameplayRacerController ai(r.racers[0], &audio);
    // A computer horse home before the player's: nothing.
    ai.OnRacerFinished(r.Player(), true);
    EXPECT_TRUE(audio.calls.empty());

    audio.playing.push_back(RaceSounds::HorseStepsWithFlaming);
    r.Player().SetDidFinish(true);
    player.OnRacerFinished(r.Player(), true);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"volume EnvironmentSFX 2.5",
                                                     "play Game_FinishCrowdCheer_1_SfxAudioData",
                                                     "play Game_FinishCrowdCheer_2_SfxAudioData",
                                                     "stop Game_HorseSteps_WithFlaming_SfxAudioData"}));
    // Only the list of calls is emptied. The second cheer stays in the list of playing sounds,
    // which is what keeps the next finisher silent until it is erased below.
    audio.calls.clear();
    ai.OnRacerFinished(r.Player(), true);
    EXPECT_TRUE(audio.calls.empty()) << "cheer 2 still playing";
    std::erase(audio.playing, std::string(RaceSounds::FinishCrowdCheer2));
    ai.OnRacerFinished(r.Player(), true);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play Game_FinishCrowdCheer_2_SfxAudioData"}));
}

// The eliminated player still raises the environment volume but gets no cheer. Passing false as
// the second argument gives the tutorial's finish: the first cheer without the second, then the
// same loops stopped and volume reset as at a round's end.
TEST(RacerSoundsTest, AnEliminatedOrTutorialFinishGetsItsOwnSounds) {
    {
        racetest::Race r = MakeRace(5, 1000);
        RecordingAudio audio;
        GameplayRacerController player(r.racers.back(), &audio);
        r.Player().SetDidFinish(true);
        r.Player().SetIsEliminated(true);
        player.OnRacerFinished(r.Player(), true);
        EXPECT_EQ(audio.calls, (std::vector<std::string>{"volume EnvironmentSFX 2.5"}));
    }
    racetest::Race r = MakeRace(5, 1000);
    RecordingAudio audio;
    GameplayRacerController player(r.racers.back(), &audio);
    r.Player().SetDidFinish(true);
    player.OnRacerFinished(r.Player(), false);
    EXPECT_EQ(audio.calls,
              (std::vector<std::string>{
                  "volume EnvironmentSFX 2.5", "play Game_FinishCrowdCheer_1_SfxAudioData",
                  "stop Game_HorseSteps_SfxAudioData", "stop Game_HorseSteps_WithFlaming_SfxAudioData",
                  "stop Game_Race_Background_Noise_SfxAudioData", "reset EnvironmentSFX"}));
}

}  // namespace
