/*
 * Runs a real NormalModeManager without the rest of the application. A derived fixture calls
 * Derby, which puts a derby configuration into the services and then builds, begins and registers
 * the manager; it also supplies Frame, through which RunUntil and RunFor move the game on. The
 * data factory works from the two set-up fakes and the seeded random source. Calls the manager
 * makes outwards end up in the services' log, analytics and statistics, which the test reads
 * afterwards.
 */
#pragma once
// The application around a derby's game-mode manager, faked for tests that play whole derbies: the
// player's horse and the derby set-up's tables, and services that record every call leaving the game mode
// in order and keep the statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/INormalModeManagerServices.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/session/INormalModeSetupConfig.h"
#include "game/mode/session/INormalModeSetupSource.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "support/game/mode/GameplayModeTestSupport.h"
#include "support/game/mode/ModeTestSupport.h"

namespace modetest {

struct Source final : INormalModeSetupSource {
    // The id is the one FakeServices gives as the active horse, so the two have to change
    // together. The carrot condition starts at 70 in a range of 0 to 100.
    std::shared_ptr<HorseItemData> horse = std::make_shared<HorseItemData>(
        "id_horse_player", "Rocket", false, true,
        std::vector<std::shared_ptr<HorseConditionData>>{
            std::make_shared<HorseConditionData>(HorseConditionType::Carrot, 70, MinMaxComponent(0, 100))},
        modetest::Horse("id_horse_player"));
    bool coreComplete = true;
    bool IsCoreTutorialComplete() const override { return coreComplete; }
    std::shared_ptr<const HorseItemData> GetActiveHorseData() const override { return horse; }
    // The set-up is told 1 while FakeServices answers 2, so a result can show which of the two
    // multipliers went into it.
    int GetDerbyMultiplier() const override { return 1; }
};

struct Config final : INormalModeSetupConfig {
    BoardTileConfigDataSet tiles = BoardTileConfigDataSet::EveryKind();
    std::shared_ptr<OpponentNameConfigData> names = std::make_shared<OpponentNameConfigData>();
    std::shared_ptr<MatchConfigData> match = std::make_shared<MatchConfigData>();
    Config() {
        names->NameList = {"Comet", "Blaze", "Storm"};
        match->MinTileCountToBlast = 3;
    }
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const override {
        return modetest::BoosterConfig(type);
    }
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(
        const std::string& id) const override {
        return modetest::Horse(id);
    }
    std::vector<std::shared_ptr<const HorseScriptableConfigData>> GetHorseConfigDataList() const override {
        return {};
    }
    std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const override {
        return names;
    }
    std::shared_ptr<const MatchConfigData> GetMatchConfigData() const override { return match; }
    const IBoardTileConfigDataLookup* GetBoardTileConfigDataLookup() const override { return &tiles; }
};

// Records every call that leaves the game mode, in order, and keeps the statistics.
struct FakeServices final : INormalModeManagerServices {
    std::shared_ptr<NormalModeDerbyConfigData> derby;
    std::vector<std::shared_ptr<const AINormalModeConfigData>> opponents;
    // Has to point at a tile set before the manager asks for the lookup, since the getter
    // dereferences it. DerbyWorld::SetUp points it at the set-up's own tiles, so both sides work
    // on one set.
    const IBoardTileConfigDataLookup* tiles = nullptr;
    std::map<StatType, int> stats;
    std::vector<std::string> log;
    // Kept apart from log, so the order between an analytics event and a logged call cannot be
    // read from the two lists.
    std::vector<std::string> analytics;
    std::vector<DerbyFinishType> finishTypes;
    // Standings 1 and 2 pay trophies. A third place has no entry and gets an empty optional, which
    // is not the same as a reward of 0.
    std::map<int, int> trophyTable{{1, 30}, {2, 20}};
    bool introduceDerbyComplete = true;
    bool coreActive = false;
    std::map<std::string, std::function<void(float)>> updates;
    framework::ZEvent<float> fastForward;
    // The player's active booster, whose configuration the derby takes.
    BoosterType activeBooster = BoosterType::TNT;

    std::shared_ptr<const NormalModeDerbyConfigData> CurrentDerbyConfigData() const override { return derby; }
    std::vector<std::shared_ptr<const AINormalModeConfigData>> CurrentDerbyAIConfigDataList() const override {
        return opponents;
    }
    std::shared_ptr<const BoosterConfigData> ActiveBoosterConfigData() const override {
        return modetest::BoosterConfig(activeBooster);
    }
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const override {
        return modetest::BoosterConfig(type);
    }
    int GetDerbyMultiplier() const override { return 2; }
    const IBoardTileConfigDataLookup& BoardTileConfigDataLookup() const override { return *tiles; }
    std::string ActiveHorseId() const override { return "id_horse_player"; }
    bool IsIntroduceDerbyTutorialComplete() const override { return introduceDerbyComplete; }
    bool IsCoreTutorialActive() const override { return coreActive; }
    void OnGameEndReached() override { log.push_back("game-end"); }
    int GetStat(StatType type) const override {
        auto it = stats.find(type);
        return it == stats.end() ? 0 : it->second;
    }
    void IncreaseStat(StatType type) override { ++stats[type]; }
    void SetStat(StatType type, int value) override { stats[type] = value; }
    void GiveReward(const RewardDataPtr& reward, bool animate) override {
        log.push_back("reward" + std::string(animate ? "+anim" : ""));
        (void)reward;
    }
    void RefillBoosterItemForPlayDerby() override { log.push_back("booster-refund"); }
    std::optional<int> GetTrophyReward(int standing) const override {
        auto it = trophyTable.find(standing);
        return it == trophyTable.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void IncreaseTrophy(int count, bool animate) override {
        log.push_back("trophies " + std::to_string(count) + (animate ? "+anim" : ""));
    }
    void SetAnalyticId(const std::string& id) override { log.push_back("analytic-id " + id); }
    void SendMultiplierStats(const MultiplierStatsAnalytics& d) override {
        analytics.push_back("Multiplier_Stats");
        multiplierX2 = d.RewardValueX2;
    }
    void SendDerbyStart(const DerbyStartAnalytics& d) override {
        analytics.push_back("Derby_Start");
        derbyNumber = d.DerbyNumber;
    }
    // Round ids and booster ids grow together, one of each per event, so equal positions belong to
    // the same round. blastLengths is overwritten and holds the latest event's counts.
    void SendDerbyRoundStats(const DerbyRoundStatsAnalytics& d) override {
        analytics.push_back("Derby_Round_Stats");
        roundIds.push_back(d.RoundId);
        blastLengths = d.BlastLengthCounts;
        roundBoosterIds.push_back(d.BoosterId);
    }
    void SendRoundPowerUpStats(const RoundPowerUpStatsAnalytics& d) override {
        analytics.push_back("Round_PowerUp_Stats");
        powerUp = d;
    }
    void SendDerbyFinished(const DerbyFinishedAnalytics& d) override {
        analytics.push_back("Derby_Finished");
        finishTypes.push_back(d.FinishType);
    }
    void SendDerbyCommonStats(const DerbyCommonStatsAnalytics& d) override {
        analytics.push_back("Derby_Common_Stats");
        commonStanding = d.Standing;
    }
    void SwitchBaseCamera(bool player) override {
        log.push_back(player ? "camera player" : "camera spectator");
    }
    void StopRaceAudio() override { log.push_back("stop-audio"); }
    void ChangeSceneToLobby() override { log.push_back("lobby"); }
    void EndCurrentDerby() override { log.push_back("end-derby"); }
    framework::ZEvent<float>& GameFastForwardRequestedEvent() override { return fastForward; }
    // Adding under an id already in use replaces the earlier function.
    void AddUpdateFunction(const std::string& id, std::function<void(float)> fn) override {
        updates[id] = fn;
    }
    void RemoveUpdateFunction(const std::string& id) override { updates.erase(id); }

    int multiplierX2 = 0, derbyNumber = 0, commonStanding = 0;
    std::vector<std::string> roundIds;
    RoundPowerUpStatsAnalytics powerUp;
    std::vector<std::string> roundBoosterIds;
    std::vector<std::pair<int, int>> blastLengths;
    // Matches whole entries: Count("reward") leaves out "reward+anim", and analytics names are not
    // searched.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

// A derby's manager on the real set-up, rounds, race and board rules with the faked application around
// it: two easy computer racers, a generated 7x7 board, a fixed seed. Frame() is the test's own frame.
class DerbyWorld : public testing::Test {
protected:
    // A power of two, so game time adds up exactly.
    static constexpr float kDelta = 0.015625f;

    // GoogleTest makes a new fixture object for each test, so the opponents list starts empty
    // here. The reset comes before the ZMono object is created, so that the object belongs to the
    // new world.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        services.tiles = &config.tiles;
        for (const char* id : {"ai_a", "ai_b"})
            services.opponents.push_back(std::make_shared<AINormalModeConfigData>(
                id, "", MinMaxComponent(1, 2), MinMaxComponent(50, 60), Difficulty::Easy,
                std::vector<AIDerbyBasedConfigDataPtr>{}));
    }
    // The manager is ended and destroyed while the world, the services and the environment still
    // exist; resetting the world first would take it away before the manager's own clean-up.
    void TearDown() override {
        EndManager();
        manager.reset();
        engine::Application::ResetWorld();
    }

    // Builds, begins and registers a new derby's manager, as the game scene's container does.
    void Derby(std::vector<RoundConfigDataPtr> rounds, std::vector<RacerStartConfigDataPtr> starts = {}) {
        auto board = std::make_shared<BoardScriptableConfigDataObject>();
        board->Id = "board_generated";
        board->DimensionsData = {7, 7};
        board->BoardWillBeCreatedInGame = true;
        services.derby = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::GrandPrix, EnvironmentType::Day, std::move(starts), 0,
            std::vector<HorseClass>{}, rounds, "board_generated");
        services.derby->InjectBoardConfigData(board);
        // Lets a test play several derbies: the former manager is unregistered and ended here,
        // because the assignment below constructs the new manager before it destroys the old one.
        // The services are not cleared, so log and statistics carry over.
        EndManager();
        manager = std::make_unique<NormalModeManager>(env, services, factory, random);
        manager->Build();
        // A failed ASSERT returns from Derby alone and skips Begin and Register; the calling test
        // goes on unless it checks for a fatal failure.
        ASSERT_NE(manager->NormalModeData(), nullptr);
        manager->Begin();
        manager->Register();
    }

    // RunUntil and RunFor count one call as kDelta of game time, so an implementation should move
    // the environment and the manager by that amount.
    virtual void Frame() = 0;
    // The manager's per-frame action, when it has one.
    void StepManager() {
        if (auto it = services.updates.find(NormalModeManager::UPDATE_FUNCTION_ID);
            it != services.updates.end())
            it->second(kDelta);
    }
    template <class Pred>
    bool RunUntil(Pred pred, float limit = 600) {
        // The condition is tested before each frame, so one that already holds runs none, and once
        // more after the last. The default limit of 600 seconds is 38400 frames; running out of it
        // returns false rather than failing the test.
        for (float t = 0; t < limit; t += kDelta) {
            if (pred())
                return true;
            Frame();
        }
        return pred();
    }
    void RunFor(float seconds) {
        // The half frame rounds to the nearest frame count: 1 second gives 64 frames, 0.02 seconds
        // gives one, and 0 gives none.
        for (float t = 0; t + kDelta / 2 < seconds; t += kDelta)
            Frame();
    }

    GameState Game() const { return manager->CurrentGameState(); }
    // Inside the fixture this name and Race hide the builders of the same name, which have to be
    // written modetest::Round and modetest::Race there. These accessors follow the manager's data
    // without a null check, so they need a derby under way.
    RoundState Round() const { return manager->NormalModeData()->CurrentRoundData()->StateData->State; }
    RaceState Race() const { return manager->NormalModeData()->CurrentRaceData()->StateData->State; }
    MatchState Match() const { return manager->NormalModeData()->CurrentMatchData()->GetState(); }
    GameplayRacerDataPtr Player() const {
        return manager->NormalModeData()->CurrentRaceData()->PlayerRacerData;
    }

    // Order matters: the factory is built from source, config and random, and random from seeded,
    // so those stand before it. The manager comes last and is therefore destroyed first, while
    // what it was given still exists.
    FakeEnvironment env;
    Source source;
    Config config;
    engine::RandomSource seeded{11};
    EngineNormalModeSetupRandom random{seeded};
    NormalModeDataFactory factory{source, config, random};
    FakeServices services;
    std::unique_ptr<NormalModeManager> manager;

private:
    // Leaves the pointer set, so the caller has to replace or reset it; a second call on the same
    // manager would end it twice. Unregistering comes before ending, the reverse of the order in
    // Derby.
    void EndManager() {
        if (manager) {
            manager->UnRegister();
            manager->End();
        }
    }
};

}  // namespace modetest
