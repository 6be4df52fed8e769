/*
 * Lets mode tests run without an application: modules call the fake environment through its
 * interface, while a test sets the answers and reads the recorded calls in the same public fields.
 * Timers are kept by id in one map; CreateTimer fills it, ClearTimer removes from it and Step
 * moves what is in it, beating the heartbeat from the same game time. The scripted random source
 * replaces chance where an exact draw matters. The free functions build records from the bottom
 * up: a horse goes into a racer, racers into a race, and play limits into a round configuration
 * that RoundOf turns into a running round.
 */
#pragma once
// A fake of what the derby's modules ask of the game (heartbeat, round timers, tutorial, sounds, save,
// configuration) and builders of rounds, races, racers and horses for the round, race and computer-racer
// tests. Time is stepped by hand: Step advances the timers frame by frame and beats the heartbeat on every
// whole second.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <cmath>
#include "data/config/ai/AIConfigData.h"
#include "data/config/derby/PlayLimitConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "engine/core/Random.h"
#include "framework/core/EventBusService.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "game/mode/session/IGameplayModeEnvironment.h"
#include "game/mode/session/INormalModeSetupRandom.h"

namespace modetest {

class FakeEnvironment final : public IGameplayModeEnvironment {
public:
    FakeEnvironment();

    framework::ZEvent<>& HeartbeatTickedEvent() override { return heartbeat; }
    std::shared_ptr<framework::ZTimer> CreateTimer(const std::string& id) override;
    void ClearTimer(const std::string& id, bool dispatchEvent) override;
    bool IsRaceActive() const override { return raceActive; }
    bool IsCoreTutorialComplete() const override { return coreTutorialComplete; }
    framework::ZEvent<>& CoreTutorialDerbyStartStepStartedEvent() override { return tutorialDerbyStart; }
    void PlayAudio(const std::string& name) override { audio.push_back(name); }
    void PlayHaptic(engine::HapticsPreset) override { ++haptics; }
    float GetSavedActiveHorseStamina() const override { return savedStamina; }
    // Keeps each mirrored value in call order, so a test can check the sequence as well as the
    // last one. It does not touch savedStamina, so the saved value read back stays what the test
    // set. A call with save raises the same counter as SaveRepositories.
    void SetActiveHorseStamina(int stamina, bool save) override {
        mirroredStamina.push_back(stamina);
        if (save)
            ++saves;
    }
    bool AllowSaveRepositories() const override { return allowSave; }
    // Counts even when allowSave is false; honouring that flag is the caller's part, so a test can
    // catch a save made while it is off.
    void SaveRepositories() override { ++saves; }
    int GetRaceCount() const override { return raceCount; }
    int GetCurrentDerbyTotalRaceDistance() const override { return totalRaceDistance; }
    std::shared_ptr<const RacerScriptableConfigDataObject> GetRacerConfigData() const override {
        return racer;
    }
    std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>> GetDefaultTileConfigDataList()
        const override {
        return tiles;
    }
    std::vector<BoosterConfigDataPtr> GetBoosterConfigDataList() const override { return boosters; }
    framework::IEventBusService& EventBus() override { return bus; }
    std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents() override {
        return firstTimeUserEvents;
    }

    // Advances the timers by `seconds` in frames of `delta` (a power of two, so whole seconds add up
    // exactly), beating the heartbeat each time a whole second of game time has gathered (counting on from
    // earlier steps).
    void Step(float seconds, float delta = 0.015625f);
    void Beat(int count = 1);
    int TimerCount() const { return static_cast<int>(timers.size()); }

    framework::ZEvent<> heartbeat;
    framework::ZEvent<> tutorialDerbyStart;
    // None: the board plays without a tutorial.
    std::shared_ptr<IGameplayFirstTimeUserEvents> firstTimeUserEvents;
    std::map<std::string, std::shared_ptr<framework::ZTimer>> timers;
    bool raceActive = true;
    bool coreTutorialComplete = true;
    std::vector<std::string> audio;
    int haptics = 0;
    float savedStamina = 80;
    std::vector<int> mirroredStamina;
    bool allowSave = true;
    int saves = 0;
    int raceCount = 3;
    int totalRaceDistance = 1000;
    std::shared_ptr<RacerScriptableConfigDataObject> racer;
    std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>> tiles;
    std::vector<BoosterConfigDataPtr> boosters;
    framework::EventBusService bus;

private:
    // Game time gathered since the last stepped beat, kept between calls: two calls of Step(0.5)
    // beat once, at the end of the second.
    double _heartbeatPhase = 0;
};

// A seeded source for every draw; Range(float) can be scripted to answer given values in turn.
class ScriptedRandom final : public INormalModeSetupRandom {
public:
    // _board is constructed from _source, and members are initialised in declaration order, so
    // _source has to stay declared before it.
    explicit ScriptedRandom(std::uint64_t seed = 7) : _source(seed), _board(_source) {}
    int Range(int lo, int hi) override { return _source.Range(lo, hi); }
    float Range(float lo, float hi) override;
    // Counts up from guid-1, so the ids are distinct within one source and the same on every run.
    std::string NewGuid() override { return "guid-" + std::to_string(++_guid); }
    BoardRandomSource& BoardSource() override { return _board; }

    // Answered first, one per float draw, before the seeded source takes over.
    std::vector<float> floats;

private:
    engine::RandomSource _source;
    EngineBoardRandomSource _board;
    // Position of the next scripted float. Replacing the vector does not rewind it, so values for
    // later draws have to be appended.
    std::size_t _next = 0;
    int _guid = 0;
};

// ---- Records

std::shared_ptr<GameplayHorseData> RaceHorse(float stamina, int carrotConsume = 20, float travelDuration = 1,
                                             float paceMultiplier = 1);
std::shared_ptr<GameplayPlayerRacerData> PlayerRacer(std::shared_ptr<GameplayHorseData> horse,
                                                     int racerCount = 3, float distance = 0);
// A computer racer that may make `allowedMoves` moves, rolling its wait from `input` and its length from
// `behind` or `front`.
std::shared_ptr<GameplayAINormalModeRacerData> AIRacer(
    const std::string& id, std::shared_ptr<GameplayHorseData> horse, int racerCount = 3, float distance = 0,
    int allowedMoves = 0, std::vector<int> boosterRolls = {}, MinMaxComponent input = {1, 1},
    MinMaxComponent behind = {3, 3}, MinMaxComponent front = {1, 1});
std::shared_ptr<GameplayNormalModeRaceData> Race(std::vector<GameplayRacerDataPtr> racers, int distance,
                                                 RaceState state = RaceState::InProgress);

PlayLimitConfigDataPtr MoveLimit(int count, bool active = true);
PlayLimitConfigDataPtr TimeLimit(int seconds, TimePlayLimitType type = TimePlayLimitType::Default,
                                 bool active = true);
// The round of that configuration with its limits as records, in the given state.
std::shared_ptr<GameplayRoundData> RoundOf(const std::shared_ptr<const RoundConfigData>& config,
                                           RoundState state = RoundState::None);
// qualifiedRacerCount takes effect for an elimination round; the other types drop it.
std::shared_ptr<RoundConfigData> RoundConfig(std::string id, RoundType type, float wait, int racerCount,
                                             int raceDistance,
                                             std::vector<PlayLimitConfigDataPtr> limits = {},
                                             int qualifiedRacerCount = 0);

// ---- definitions

inline FakeEnvironment::FakeEnvironment() {
    bus.Build();
    racer = std::make_shared<RacerScriptableConfigDataObject>();
    // A flat curve in ten steps: a travel adds its distance evenly, one tenth per tenth of its time.
    racer->BlastTravelAnimationCurve = KeyframeCurve({CurveKeyframe{0, 1, 0, 0}, CurveKeyframe{1, 1, 0, 0}});
    racer->BlastTravelAnimationCurveIntegrateStepCount = 10;
    racer->BlastTravelDuration = 0.5f;
    for (auto color : {BoardTileColorType::Red, BoardTileColorType::Green, BoardTileColorType::Blue}) {
        auto tile = std::make_shared<DefaultBoardTileScriptableConfigData>();
        tile->TileColorType = color;
        tile->TileDistanceMultiplier = 2;
        tiles.push_back(tile);
    }
}

inline std::shared_ptr<framework::ZTimer> FakeEnvironment::CreateTimer(const std::string& id) {
    // Indexing the map inserts an empty pointer for a new id, and the reference lets the next
    // lines fill that very entry. A known id gets its existing timer back in whatever state it is;
    // a fresh one needs ClearTimer first.
    auto& timer = timers[id];
    if (!timer)
        timer = std::make_shared<framework::ZTimer>(id);
    return timer;
}

inline void FakeEnvironment::ClearTimer(const std::string& id, bool dispatchEvent) {
    auto it = timers.find(id);
    if (it == timers.end())
        return;
    // dispatchEvent matters for a running timer alone: an idle one is erased without being
    // stopped, so no event comes from it here.
    if (it->second->IsWorking())
        it->second->StopTimer(dispatchEvent);
    timers.erase(it);
}

inline void FakeEnvironment::Beat(int count) {
    for (int i = 0; i < count; ++i)
        heartbeat.Raise();
}

inline void FakeEnvironment::Step(float seconds, float delta) {
    // Rounds to the nearest number of frames, since the division may land just beside a whole
    // number: one second at the default delta is 1 / 0.015625 = 64 frames, and 0.02 seconds is
    // 1.28, which gives one frame.
    const int frames = static_cast<int>(std::lround(seconds / delta));
    for (int f = 0; f < frames; ++f) {
        // A copy: a tick handler may clear timers.
        auto current = timers;
        // Timers run before the heartbeat of the same frame, so a beat handler sees them already
        // moved. The copy shares ownership: a timer cleared during this loop stays alive and may
        // still be updated until the loop ends, and one created during it first moves in the next
        // frame.
        for (auto& [id, timer] : current)
            timer->Update(delta);
        _heartbeatPhase += delta;
        // The small allowance covers deltas that do not add up exactly: 0.01f is slightly below a
        // hundredth, so 100 frames gather about 0.99999998 and would otherwise beat a frame late.
        // One frame raises at most one beat, so delta should not exceed a second.
        if (_heartbeatPhase >= 1.0 - 1e-6) {
            // Subtracting, rather than setting to zero, keeps what went beyond the second, so
            // beats do not drift over a long run.
            _heartbeatPhase -= 1.0;
            heartbeat.Raise();
        }
    }
}

inline float ScriptedRandom::Range(float lo, float hi) {
    // A scripted value is returned as it stands, without fitting it into lo and hi, and leaves the
    // seeded source untouched. Checking the size on each draw lets a test add more values later.
    if (_next < floats.size())
        return floats[_next++];
    return _source.Range(lo, hi);
}

inline std::shared_ptr<GameplayHorseData> RaceHorse(float stamina, int carrotConsume, float travelDuration,
                                                    float paceMultiplier) {
    // The first travel value grows with stamina: 50 gives 6 + 0.08 * 50 = 10, and 80 gives 12.4.
    // It is worked out once, from the stamina passed in.
    auto travel = std::make_shared<TravelData>(6 + 0.08f * stamina, travelDuration);
    auto horse =
        std::make_shared<GameplayHorseData>("Horse", "look", stamina, carrotConsume, travel, nullptr);
    horse->PaceMultiplier = paceMultiplier;
    return horse;
}

// racerCount fills the first two numbers as well as the last, where AIRacer puts 1 in the first
// two. With the default of 3 the player's record opens with 3, 3 and a computer racer's with 1, 1.
inline std::shared_ptr<GameplayPlayerRacerData> PlayerRacer(std::shared_ptr<GameplayHorseData> horse,
                                                            int racerCount, float distance) {
    return std::make_shared<GameplayPlayerRacerData>(racerCount, racerCount, distance, 0, nullptr,
                                                     std::move(horse), racerCount);
}

// With the default ranges both ends are equal, so a roll has one possible outcome: 1 for the
// input, 3 for the length behind and 1 in front. A test that wants a spread passes its own ranges.
inline std::shared_ptr<GameplayAINormalModeRacerData> AIRacer(const std::string& id,
                                                              std::shared_ptr<GameplayHorseData> horse,
                                                              int racerCount, float distance,
                                                              int allowedMoves, std::vector<int> boosterRolls,
                                                              MinMaxComponent input, MinMaxComponent behind,
                                                              MinMaxComponent front) {
    // A single band from 0 to 1000 holds both length ranges. Its booster list is empty; the
    // racer's booster rolls go into the round record below.
    auto band = std::make_shared<AIDerbyBasedConfigData>(0, 1000, behind, front, std::vector<BoosterType>{});
    auto config = std::make_shared<AINormalModeConfigData>(id, "id_horse_prince", input,
                                                           MinMaxComponent{0, 0}, Difficulty::Easy,
                                                           std::vector<AIDerbyBasedConfigDataPtr>{band});
    auto round = std::make_shared<AIRacerRoundData>("round", allowedMoves, std::move(boosterRolls));
    // The guid follows from id, so a test can name it: id "a" gives "guid-a". Racers sharing an id
    // would share a guid too.
    return std::make_shared<GameplayAINormalModeRacerData>(1, 1, distance, 0, nullptr, std::move(horse),
                                                           racerCount, "guid-" + id, round, config, 1);
}

inline std::shared_ptr<GameplayNormalModeRaceData> Race(std::vector<GameplayRacerDataPtr> racers,
                                                        int distance, RaceState state) {
    return std::make_shared<GameplayNormalModeRaceData>(std::make_shared<GameplayRaceStateData>(state),
                                                        std::move(racers), distance);
}

// The type tag and the class have to agree; RoundOf goes by the class and does not read the tag.
inline PlayLimitConfigDataPtr MoveLimit(int count, bool active) {
    return std::make_shared<MovePlayLimitConfigData>(PlayLimitType::Move, active, count);
}

inline PlayLimitConfigDataPtr TimeLimit(int seconds, TimePlayLimitType type, bool active) {
    return std::make_shared<TimePlayLimitConfigData>(PlayLimitType::Time, active, type, seconds);
}

inline std::shared_ptr<RoundConfigData> RoundConfig(std::string id, RoundType type, float wait,
                                                    int racerCount, int raceDistance,
                                                    std::vector<PlayLimitConfigDataPtr> limits,
                                                    int qualifiedRacerCount) {
    // At most one branch runs, so id and limits are moved from once. A default round leaves the
    // switch and ends in the plain configuration below.
    switch (type) {
        case RoundType::Elimination:
            return std::make_shared<EliminationRoundConfigData>(
                std::move(id), type, wait, racerCount, raceDistance, std::move(limits), qualifiedRacerCount);
        case RoundType::Sprint:
            return std::make_shared<SprintRoundConfigData>(std::move(id), type, wait, racerCount,
                                                           raceDistance, std::move(limits), 0);
        case RoundType::Default:
            break;
    }
    return std::make_shared<RoundConfigData>(std::move(id), type, wait, racerCount, raceDistance,
                                             std::move(limits));
}

inline std::shared_ptr<GameplayRoundData> RoundOf(const std::shared_ptr<const RoundConfigData>& config,
                                                  RoundState state) {
    std::vector<GameplayPlayLimitDataPtr> limits;
    // Limits keep the configuration's order. The class decides which record is made, and a null
    // limit or one of another class is left out, so the round can end up with fewer limits than
    // its configuration.
    for (const auto& limit : config->PlayLimitConfigDataList) {
        if (auto move = std::dynamic_pointer_cast<const MovePlayLimitConfigData>(limit))
            limits.push_back(std::make_shared<GameplayPlayLimitMoveData>(move));
        else if (auto time = std::dynamic_pointer_cast<const TimePlayLimitConfigData>(limit))
            limits.push_back(std::make_shared<GameplayPlayLimitTimeData>(time));
    }
    auto stateData = std::make_shared<GameplayRoundStateData>(state);
    const RoundInitialSpawnPointData* layout =
        GameplayConfig::GetRoundInitialSpawnPointData(config->RacerCount);
    // Without these two checks an elimination or sprint round would be built as a plain one and
    // lose its own configuration type. All three kinds start with an empty reward list, even when
    // the configuration has rewards.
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
