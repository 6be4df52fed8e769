/*
 * Supplies the faked surroundings and small data objects that the game-mode tests race on. The
 * environment hands out timers by id and turns test time into timer updates and a once-per-second
 * heartbeat, so a test moves the clock forward itself instead of waiting. The other functions
 * build data from the inside out: a horse goes into a racer, racers go into a race, and play
 * limits go into a round config. That config then becomes running round data through RoundOf,
 * which picks the runtime class from the config's class.
 */
#include "GameplayModeTestSupport.h"

#include <cmath>

#include "data/config/ai/AIConfigData.h"
#include "game/mode/session/GameplayConfig.h"

namespace modetest {

FakeEnvironment::FakeEnvironment() {
    bus.Build();
    racer = std::make_shared<RacerScriptableConfigDataObject>();
    // A flat curve in ten steps: a travel adds its distance evenly, one tenth per tenth of its time.
    racer->BlastTravelAnimationCurve = KeyframeCurve({CurveKeyframe{0, 1, 0, 0}, CurveKeyframe{1, 1, 0, 0}});
    racer->BlastTravelAnimationCurveIntegrateStepCount = 10;
    racer->BlastTravelDuration = 0.5f;
    // Just these three colours get a tile config, each with a distance multiplier of 2, so
    // expected travel distances don't depend on which of the three was blasted.
    for (auto color : {BoardTileColorType::Red, BoardTileColorType::Green, BoardTileColorType::Blue}) {
        auto tile = std::make_shared<DefaultBoardTileScriptableConfigData>();
        tile->TileColorType = color;
        tile->TileDistanceMultiplier = 2;
        tiles.push_back(tile);
    }
}

// The same id gives the same timer until ClearTimer drops it; after that the next call makes a new
// one.
std::shared_ptr<framework::ZTimer> FakeEnvironment::CreateTimer(const std::string& id) {
    // operator[] inserts an empty pointer for a new id, and the reference lets the timer be stored
    // in that very slot.
    auto& timer = timers[id];
    if (!timer)
        timer = std::make_shared<framework::ZTimer>(id);
    return timer;
}

// An unknown id is ignored. A caller that still holds the shared pointer keeps the timer object,
// but Step no longer updates it because it has left the map.
void FakeEnvironment::ClearTimer(const std::string& id, bool dispatchEvent) {
    auto it = timers.find(id);
    if (it == timers.end())
        return;
    // A timer that isn't running is removed without a stop, so dispatchEvent matters only for a
    // working one.
    if (it->second->IsWorking())
        it->second->StopTimer(dispatchEvent);
    timers.erase(it);
}

// Raises the heartbeat without moving the timers or the phase kept by Step. A count of zero or
// less does nothing.
void FakeEnvironment::Beat(int count) {
    for (int i = 0; i < count; ++i)
        heartbeat.Raise();
}

// Runs whole frames: 1 second at a delta of 0.25 gives 4. Rounding to the nearest count, not down,
// keeps a quotient such as 2.9999 from losing a frame.
void FakeEnvironment::Step(float seconds, float delta) {
    const int frames = static_cast<int>(std::lround(seconds / delta));
    for (int f = 0; f < frames; ++f) {
        // A copy: a tick handler may clear timers.
        auto current = timers;
        // A timer created by a handler joins in the next frame, and one cleared during the loop
        // stays alive through the copied pointer.
        for (auto& [id, timer] : current)
            timer->Update(delta);
        _heartbeatPhase += delta;
        // The phase carries over between calls, so many short steps beat like one long one. The
        // small tolerance catches sums that land just under 1.
        if (_heartbeatPhase >= 1.0 - 1e-6) {
            // Subtracting keeps the remainder: with a delta of 0.3 the fourth frame reaches 1.2,
            // beats, and leaves 0.2 towards the next beat.
            _heartbeatPhase -= 1.0;
            heartbeat.Raise();
        }
    }
}

float ScriptedRandom::Range(float lo, float hi) {
    // Scripted values are handed out in order and as they are, without a check against lo and hi;
    // once they run out, the real source answers.
    if (_next < floats.size())
        return floats[_next++];
    return _source.Range(lo, hi);
}

std::shared_ptr<GameplayHorseData> RaceHorse(float stamina, int carrotConsume, float travelDuration,
                                             float paceMultiplier) {
    // The first travel value grows with stamina: 50 gives 6 + 0.08 * 50 = 10.
    auto travel = std::make_shared<TravelData>(6 + 0.08f * stamina, travelDuration);
    auto horse =
        std::make_shared<GameplayHorseData>("Horse", "look", stamina, carrotConsume, travel, nullptr);
    horse->PaceMultiplier = paceMultiplier;
    return horse;
}

std::shared_ptr<GameplayPlayerRacerData> PlayerRacer(std::shared_ptr<GameplayHorseData> horse, int racerCount,
                                                     float distance) {
    // The first two values are racerCount here but 1 in AIRacer; both helpers pass racerCount
    // again after the horse.
    return std::make_shared<GameplayPlayerRacerData>(racerCount, racerCount, distance, 0, nullptr,
                                                     std::move(horse), racerCount);
}

std::shared_ptr<GameplayAINormalModeRacerData> AIRacer(const std::string& id,
                                                       std::shared_ptr<GameplayHorseData> horse,
                                                       int racerCount, float distance, int allowedMoves,
                                                       std::vector<int> boosterRolls, MinMaxComponent input,
                                                       MinMaxComponent behind, MinMaxComponent front) {
    // One band from 0 to 1000 carries both the behind and the front range, and its booster list is
    // empty.
    auto band = std::make_shared<AIDerbyBasedConfigData>(0, 1000, behind, front, std::vector<BoosterType>{});
    auto config = std::make_shared<AINormalModeConfigData>(id, "id_horse_prince", input,
                                                           MinMaxComponent{0, 0}, Difficulty::Easy,
                                                           std::vector<AIDerbyBasedConfigDataPtr>{band});
    auto round = std::make_shared<AIRacerRoundData>("round", allowedMoves, std::move(boosterRolls));
    return std::make_shared<GameplayAINormalModeRacerData>(1, 1, distance, 0, nullptr, std::move(horse),
                                                           racerCount, "guid-" + id, round, config, 1);
}

std::shared_ptr<GameplayNormalModeRaceData> Race(std::vector<GameplayRacerDataPtr> racers, int distance,
                                                 RaceState state) {
    return std::make_shared<GameplayNormalModeRaceData>(std::make_shared<GameplayRaceStateData>(state),
                                                        std::move(racers), distance);
}

PlayLimitConfigDataPtr MoveLimit(int count, bool active) {
    // The class matters as much as the type tag, because RoundOf casts to the class to choose the
    // runtime limit.
    return std::make_shared<MovePlayLimitConfigData>(PlayLimitType::Move, active, count);
}

PlayLimitConfigDataPtr TimeLimit(int seconds, TimePlayLimitType type, bool active) {
    return std::make_shared<TimePlayLimitConfigData>(PlayLimitType::Time, active, type, seconds);
}

// qualifiedRacerCount reaches elimination rounds alone; the other kinds drop it.
std::shared_ptr<RoundConfigData> RoundConfig(std::string id, RoundType type, float wait, int racerCount,
                                             int raceDistance, std::vector<PlayLimitConfigDataPtr> limits,
                                             int qualifiedRacerCount) {
    switch (type) {
        case RoundType::Elimination:
            return std::make_shared<EliminationRoundConfigData>(
                std::move(id), type, wait, racerCount, raceDistance, std::move(limits), qualifiedRacerCount);
        case RoundType::Sprint:
            return std::make_shared<SprintRoundConfigData>(std::move(id), type, wait, racerCount,
                                                           raceDistance, std::move(limits), 0);
        // A default round leaves the switch and is built as the base class below, keeping the type
        // it was given.
        case RoundType::Default:
            break;
    }
    return std::make_shared<RoundConfigData>(std::move(id), type, wait, racerCount, raceDistance,
                                             std::move(limits));
}

std::shared_ptr<GameplayRoundData> RoundOf(const std::shared_ptr<const RoundConfigData>& config,
                                           RoundState state) {
    std::vector<GameplayPlayLimitDataPtr> limits;
    // Limits keep their config order. One that is neither a move nor a time limit is left out.
    for (const auto& limit : config->PlayLimitConfigDataList) {
        if (auto move = std::dynamic_pointer_cast<const MovePlayLimitConfigData>(limit))
            limits.push_back(std::make_shared<GameplayPlayLimitMoveData>(move));
        else if (auto time = std::dynamic_pointer_cast<const TimePlayLimitConfigData>(limit))
            limits.push_back(std::make_shared<GameplayPlayLimitTimeData>(time));
    }
    auto stateData = std::make_shared<GameplayRoundStateData>(state);
    const RoundInitialSpawnPointData* layout =
        GameplayConfig::GetRoundInitialSpawnPointData(config->RacerCount);
    // The special kinds are tried before the plain round, since the config arrives as a pointer to
    // the base class and would fit that one too.
    if (auto elimination = std::dynamic_pointer_cast<const EliminationRoundConfigData>(config))
        return std::make_shared<GameplayEliminationRoundData>(stateData, limits, std::vector<RewardDataPtr>{},
                                                              elimination, layout);
    if (auto sprint = std::dynamic_pointer_cast<const SprintRoundConfigData>(config))
        return std::make_shared<GameplaySprintRoundData>(stateData, limits, std::vector<RewardDataPtr>{},
                                                         sprint, layout);
    return std::make_shared<GameplayRoundData>(config->RoundType, stateData, limits,
                                               std::vector<RewardDataPtr>{}, config, layout);
}

}  // namespace modetest
