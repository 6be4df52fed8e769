/*
 * Advances the racers by one time step and then ranks them. A step adds base pace and blast
 * distance to each racer, times any crossing of the line, drains stamina into the pace for the
 * next step, and copies the player's stamina to the saved horse before finishes are settled. The
 * order matters: ranking reads the distances and elapsed times that the movement pass has just
 * written, and the finished flag it sets stops time and stamina from counting further. Blast
 * travels are queued on the racer and stay there until their duration has run out.
 */
#include "game/mode/race/GameplayRaceModule.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config/Config.h"
#include "data/config/horse/HorseCalculator.h"
#include "framework/log/ZLogger.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayHelper.h"

namespace {
// The smallest positive float, so the stamina test against it catches zero and negative values and
// practically nothing else.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// The grid point at or below a normalised time, counted in curve steps. Counting points instead of
// taking the remainder of the time by the step keeps the grid exact: with a step such as 0.1, which a
// float cannot hold, the remainder of 1 by it is almost a whole step, and a travel would lose its last
// step's distance.
int GridIndex(float normalisedTime, int steps) {
    // The small addition lifts a product that rounding left just under a whole number: 2.99999
    // counts as 3, while 5.5 stays at 5. The clamp then keeps the index within the curve.
    const int index = static_cast<int>(std::floor(normalisedTime * static_cast<float>(steps) + 1e-4f));
    return std::clamp(index, 0, steps);
}

void LogModule(const std::string& text) {
    framework::ZLogger::Log("GameplayRaceModule: " + text, "ModuleLog", framework::LogLevel::Log);
}
}  // namespace

// The standing list is read through Data because the parameter has already been moved from. It is
// the module's own copy, so ranking can sort it and drop finished racers without disturbing the
// race's list.
GameplayRaceModule::GameplayRaceModule(std::shared_ptr<GameplayRaceModuleData> data,
                                       IGameplayModeEnvironment& environment)
    : ZModule(std::move(data)),
      _environment(environment),
      _racerDataStandingList(Data->RaceData->RacerDataList) {}

// The event refers to this module, so a round state change after destruction would otherwise call
// into a dead object.
GameplayRaceModule::~GameplayRaceModule() {
    RemoveEvents();
}

void GameplayRaceModule::OnBegin() {
    // The tutorial's first round is already running: place the racers, set their pace and standings
    // before the first frame.
    if (!IsTutorial())
        return;
    ProcessAllRacerMovements(0);
    ProcessRacerState();
    Data->RaceData->RaiseRacerMovementsCalculatedEvent();
}

void GameplayRaceModule::OnRegister() {
    // Removing first keeps a repeated registration from leaving the handler subscribed twice.
    RemoveEvents();
    Data->RoundData->StateData->RoundStateChangedEvent.Add(this, &GameplayRaceModule::OnRoundStateChanged);
}

void GameplayRaceModule::OnUnRegister() {
    RemoveEvents();
}

void GameplayRaceModule::RemoveEvents() {
    Data->RoundData->StateData->RoundStateChangedEvent.Remove(this, &GameplayRaceModule::OnRoundStateChanged);
}

void GameplayRaceModule::OnRoundStateChanged(GameplayRoundStateData*,
                                             const GameplayRoundStateChangedEventArgs& args) {
    // The multiplier is worked out once, on entering the fast-forward, from where the last racer
    // is at that moment; the steps that follow reuse it.
    if (args.State == RoundState::FastForward)
        SetSpeedMultiplierForFastForward();
}

// ---- Race state

void GameplayRaceModule::ChangeState(RaceState state) {
    LogModule("ChangeState: " + std::string(ToString(StateData()->State)) + " -> " +
              std::string(ToString(state)));
    StateData()->ChangeState(state);
}

void GameplayRaceModule::StartRace() {
    LogModule(fmt::format("StartRace: PlayerHorseStamina: {}", _environment.GetSavedActiveHorseStamina()));
    ChangeState(RaceState::InProgress);
    _environment.PlayAudio("Game_RaceStart_SfxAudioData");
}

void GameplayRaceModule::EndRace() {
    ChangeState(RaceState::End);
    LogModule(fmt::format("EndRace: PlayerHorseStamina: {}", _environment.GetSavedActiveHorseStamina()));
    if (_environment.AllowSaveRepositories())
        _environment.SaveRepositories();
}

// ---- Blast travels

void GameplayRaceModule::ProcessGameplayAction(const RacerBlastTravelDataPtr& playerRacerBlastTravelData) {
    if (!playerRacerBlastTravelData || !Data->RaceData->PlayerRacerData)
        return;
    LogModule(fmt::format("ProcessGameplayAction:\nTravelData: TotalDistance: {}",
                          playerRacerBlastTravelData->TotalDistance));
    AddRacerBlastTravelData(*Data->RaceData->PlayerRacerData, playerRacerBlastTravelData);
}

void GameplayRaceModule::ProcessAIBlast(GameplayAIRacerData& aiRacerData,
                                        const RacerBlastTravelDataPtr& aiRacerBlastTravelData) {
    if (!aiRacerBlastTravelData)
        return;
    LogModule(fmt::format("ProcessAIBlast:\n AI: Id: {}\nTravelData: TotalDistance: {}",
                          aiRacerData.ConfigData ? aiRacerData.ConfigData->Id : std::string(),
                          aiRacerBlastTravelData->TotalDistance));
    AddRacerBlastTravelData(aiRacerData, aiRacerBlastTravelData);
}

// ---- Movement

bool GameplayRaceModule::AllowProcessRacerMovements() const {
    const RaceState state = StateData()->State;
    // End counts as well as InProgress, because racers behind the player must still be able to
    // reach the line.
    return (state == RaceState::InProgress || state == RaceState::End) && _environment.IsRaceActive();
}

bool GameplayRaceModule::IsRoundRunning() const {
    const RoundState state = CurrentRoundState();
    return state == RoundState::InProgress || state == RoundState::LastChance ||
           state == RoundState::FastForward;
}

bool GameplayRaceModule::AllowFastForward() const {
    return AllowProcessRacerMovements() && IsRoundRunning();
}

void GameplayRaceModule::ProcessRacerMovements(float elapsedTime) {
    float t = elapsedTime;
    const auto& player = Data->RaceData->PlayerRacerData;
    // Outside the two cases tested here the step runs at normal speed, even though the multiplier
    // keeps its last value.
    if (IsTutorial() && player && player->DidFinish)
        t *= _speedMultiplier;
    if (CurrentRoundState() == RoundState::FastForward)
        t *= _speedMultiplier;
    ProcessAllRacerMovements(t);
    // Must come before the racer states are processed: once the player is marked finished the
    // mirror does nothing, and the drain of the crossing step would not reach the saved horse.
    MirrorPlayerStamina();
    ProcessRacerState();
    Data->RaceData->RaiseRacerMovementsCalculatedEvent();
}

void GameplayRaceModule::ProcessAllRacerMovements(float t) {
    const float raceDistance = static_cast<float>(Data->RaceData->RaceDistance);
    for (const auto& racer : Data->RaceData->RacerDataList) {
        const TravelData* travel = racer->HorseData ? racer->HorseData->TravelData.get() : nullptr;
        float base = 0;
        // With a distance of 10 over a duration of 2, a pace multiplier of 1 and a step of 0.5,
        // the base distance is 2.5. The pace is the one left by the previous step, since the drain
        // comes later in this loop.
        if (travel && travel->TotalDuration > 0)
            base = travel->TotalDistance * t * racer->HorseData->PaceMultiplier / travel->TotalDuration;
        const float blast = ProcessBlastTravels(*racer, t);
        racer->SetLastMovedBaseDistance(base);
        racer->SetLastMovedBlastDistance(blast);
        racer->SetTotalDistanceTravelled(racer->TotalDistanceTravelled + base + blast);
        // A finished racer still runs on past the line, but its race time and stamina stay as they
        // were at the finish.
        if (racer->DidFinish)
            continue;
        float stepTime = t;
        if (racer->TotalDistanceTravelled >= raceDistance) {
            // Treats speed as even within the step and charges only the share spent before the
            // line. With the line at 100, a racer that moved 10 in a step of 0.5 and now stands at
            // 104 used (10 - 4) * 0.5 / 10 = 0.3. These shares are what separate racers crossing
            // in the same step.
            const float moved = racer->LastMovedDistance();
            // A racer standing at the line with nothing moved this step used none of it.
            stepTime =
                moved > 0 ? (moved - (racer->TotalDistanceTravelled - raceDistance)) * t / moved : 0.0f;
        }
        racer->SetTotalElapsedDuration(racer->TotalElapsedDuration + stepTime);
        racer->SetLastElapsedDuration(stepTime);
        // Reads the distance moved in this step, so it has to follow the setters above.
        if (IsRoundRunning())
            ProcessStaminaDrain(*racer);
    }
    if (const RoundInitialSpawnPointData* layout = Data->RoundData->InitialSpawnPointData)
        for (const auto& racer : Data->RaceData->RacerDataList) {
            // Only x follows the distance; the other coordinates are carried over from the current
            // position.
            engine::Vec3 position = racer->Position;
            position.x =
                layout->RacerInitialHorizontalSpawnPosition +
                racer->TotalDistanceTravelled * GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER;
            racer->SetPosition(position);
        }
}

// Returns the distance all of the racer's travels give in this step. Each travel spreads its total
// distance along a curve, and the part due is the curve's area over the step divided by its whole
// area.
float GameplayRaceModule::ProcessBlastTravels(GameplayRacerData& racerData, float t) {
    float sum = 0;
    // Newest first; a copy, because played-out travels leave the racer's list on the way.
    const std::vector<RacerBlastTravelDataPtr> travels = racerData.BlastTravelDataList;
    for (auto it = travels.rbegin(); it != travels.rend(); ++it) {
        RacerBlastTravelData& travel = **it;
        float s = t;
        // The last step of a travel is cut to the time it has left: at 0.9 of a duration of 1, a
        // step of 0.25 counts as 0.1.
        if (travel.TotalElapsedTime + t > travel.TotalDuration)
            s = travel.TotalDuration - travel.TotalElapsedTime;
        float distance = 0;
        const auto& asset = travel.RacerScriptableConfigData;
        const int steps = asset ? asset->BlastTravelAnimationCurveIntegrateStepCount : 0;
        // A travel failing these tests gives no distance but still ages below, so it leaves the
        // list in the end.
        if (travel.TotalDuration > 0 && steps > 0 && travel.TotalTravelDistanceOnCurve > 0) {
            const float t0 = travel.TotalElapsedTime / travel.TotalDuration;
            const float t1 = (travel.TotalElapsedTime + s) / travel.TotalDuration;
            const int k0 = GridIndex(t0, steps);
            const int k1 = GridIndex(t1, steps);
            const float a0 = static_cast<float>(k0) / static_cast<float>(steps);
            const float a1 = static_cast<float>(k1) / static_cast<float>(steps);
            // Distance is paid only for whole grid steps. With a duration of 1 and 10 steps,
            // moving from 0.25 to 0.35 goes from point 2 to point 3 and integrates 0.2 to 0.3. The
            // next frame starts again from point 3, so no part is lost or counted twice.
            const int n = k1 - k0;
            if (n >= 1)
                distance =
                    framework::ZExtensions::IntegrateCurve(travel.BlastTravelAnimationCurve, a0, a1, n) *
                    travel.TotalDistance / travel.TotalTravelDistanceOnCurve;
        }
        travel.SetTotalElapsedTime(travel.TotalElapsedTime + s);
        // The copied list still owns the travel, so the reference stays valid after the racer's
        // list lets go of it.
        if (travel.TotalElapsedTime >= travel.TotalDuration)
            racerData.RemoveTravelData(&travel);
        sum += distance;
    }
    return sum;
}

void GameplayRaceModule::ProcessStaminaDrain(GameplayRacerData& racerData) {
    GameplayHorseData* horse = racerData.HorseData.get();
    if (!horse)
        return;
    // The drain is measured against the derby's total distance, not this round's; with a total of
    // zero nothing is drained.
    const int totalRaceDistance = _environment.GetCurrentDerbyTotalRaceDistance();
    const float loss = totalRaceDistance > 0
                           ? HorseCalculator::CalculateHorseStaminaDecreaseOverDistance(
                                 static_cast<float>(horse->CarrotConsume),
                                 static_cast<float>(totalRaceDistance), racerData.LastMovedDistance(), 1.0f)
                           : 0.0f;
    float stamina = horse->Stamina - loss;
    if (stamina <= kEpsilon)
        stamina = 0;
    horse->SetStamina(stamina);
    const HorseStatusType status = HorseCalculator::CalculateHorseStatus(stamina);
    // Sets the pace for the next step from the stamina just reduced, so a tired horse slows
    // without any separate update.
    if (horse->TravelData)
        horse->TravelData->SetTotalDistance(GameplayHelper::CalculateDefaultPace(
            stamina, Config::HorseStaminaConstants, Config::HorseDefaultPaceConstants));
    if (status != horse->HorseStatus)
        horse->SetHorseStatus(status);
}

// Writes a whole number, rounding halves to even by default (41.5 and 42.5 both become 42). The
// racer's own stamina keeps its fraction, so the rounding does not build up from frame to frame.
void GameplayRaceModule::MirrorPlayerStamina() {
    const auto& player = Data->RaceData->PlayerRacerData;
    if (IsTutorial() || Data->GameMode != GameMode::Normal || !player || player->DidFinish ||
        !IsRoundRunning() || !player->HorseData)
        return;
    _environment.SetActiveHorseStamina(static_cast<int>(std::nearbyint(player->HorseData->Stamina)), false);
}

int GameplayRaceModule::FinishedRacerCount() const {
    int count = 0;
    for (const auto& racer : Data->RaceData->RacerDataList)
        if (racer->DidFinish)
            ++count;
    return count;
}

void GameplayRaceModule::ProcessRacerState() {
    // A copy, so the race's own order is untouched. The stable sort lets racers with equal times
    // keep their list order.
    std::vector<GameplayRacerDataPtr> byElapsed = Data->RaceData->RacerDataList;
    std::stable_sort(byElapsed.begin(), byElapsed.end(), [](const auto& a, const auto& b) {
        return a->TotalElapsedDuration < b->TotalElapsedDuration;
    });
    const float raceDistance = static_cast<float>(Data->RaceData->RaceDistance);
    const auto& racers = Data->RaceData->RacerDataList;
    // Every racer takes its place from this step before any finish of the step is told: those crossing in
    // the order they cross, the rest by distance behind them. An elimination decided at a finish must not
    // rank the others by where they stood a step ago.
    int place = FinishedRacerCount();
    for (const auto& racer : byElapsed)
        if (!racer->DidFinish && racer->TotalDistanceTravelled >= raceDistance)
            racer->SetStanding(++place);
    for (const auto& racer : byElapsed)
        if (!racer->DidFinish && racer->TotalDistanceTravelled < raceDistance)
            racer->SetStanding(CalculateRacerStanding(*racer, false));
    for (const auto& racer : byElapsed) {
        if (racer->DidFinish)
            continue;
        const bool reached = racer->TotalDistanceTravelled >= raceDistance;
        // Gives crossing racers the same places as the first loop: with two already home, the
        // first gets 3 and, once its flag is set, the next gets 4.
        racer->SetStanding(CalculateRacerStanding(*racer, reached));
        if (!reached)
            continue;
        const auto* ai = dynamic_cast<const GameplayAIRacerData*>(racer.get());
        LogModule(fmt::format("ProcessRacerState: RacerFinished:\nId: {} - Standing: {}",
                              ai && ai->ConfigData ? ai->ConfigData->Id : std::string("PLAYER"),
                              racer->Standing));
        _environment.PlayHaptic(engine::HapticsPreset::SoftImpact);
        // Set after the standing, which counts finished racers, and before the event, so handlers
        // find the racer finished and in its final place.
        racer->SetDidFinish(true);
        framework::ZExtensions::Raise(RacerFinishedRaceEvent, this, RacerFinishedRaceEventArgs(racer));
        // The multiplier depends on which racer is last, so it relies on the standings dealt out
        // by the loops above.
        if (IsTutorial() && racer == Data->RaceData->PlayerRacerData)
            SetSpeedMultiplierForTutorial();
        // Tested only on a new finish, so the event comes with the finish that completes the field
        // and not on later steps.
        if (std::all_of(racers.begin(), racers.end(), [](const auto& r) { return r->DidFinish; }))
            framework::ZExtensions::Raise(AllRacersFinishedEvent, this, framework::ZEventArgs{});
    }
}

int GameplayRaceModule::CalculateRacerStanding(const GameplayRacerData& racerData, bool isFinishedNow) {
    const int finished = FinishedRacerCount();
    if (isFinishedNow)
        return finished + 1;
    // Finished racers leave this list for good; their number is added back as an offset. With two
    // home, the leader of the rest is at index 0 and stands third.
    std::erase_if(_racerDataStandingList, [](const auto& r) { return r->DidFinish; });
    // The list keeps its order between calls, so racers level on distance do not swap places from
    // one step to the next.
    std::stable_sort(
        _racerDataStandingList.begin(), _racerDataStandingList.end(),
        [](const auto& a, const auto& b) { return a->TotalDistanceTravelled > b->TotalDistanceTravelled; });
    for (std::size_t i = 0; i < _racerDataStandingList.size(); ++i)
        if (_racerDataStandingList[i].get() == &racerData)
            return finished + static_cast<int>(i) + 1;
    // A racer that is not in the list keeps the standing it had.
    return racerData.Standing;
}

// Finds the speed at which the last racer would cover its remaining distance at base pace in the
// given number of travel durations. With 200 left, a pace of 10 and a count of 5, that is 200 / 10
// / 5 = 4. Blast travels are not considered, and the result is capped at 10.
float GameplayRaceModule::SpeedMultiplierForLastRacer(float travelDurationCount) const {
    const auto& racers = Data->RaceData->RacerDataList;
    const int racerCount = static_cast<int>(racers.size());
    for (const auto& racer : racers) {
        if (racer->Standing != racerCount)
            continue;
        const float pace = racer->HorseData && racer->HorseData->TravelData
                               ? racer->HorseData->TravelData->TotalDistance
                               : 0.0f;
        // Without a usable pace there is nothing to divide by, so the cap itself is used.
        if (pace <= 0)
            return 10.0f;
        const float left =
            static_cast<float>(Data->RoundData->ConfigData->RaceDistance) - racer->TotalDistanceTravelled;
        return std::min(10.0f, left / pace / travelDurationCount);
    }
    // Reached when no racer holds the last place; the current multiplier then stays in force.
    return _speedMultiplier;
}
