#pragma once
// A derby on the real set-up, rounds, race and board rules, with the application around it faked and the
// headless views standing in for the game scene: frames step the engine's delayed calls, the timers and
// heartbeat, the stand-in views and the manager's frame step, in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "../ModeTestSupport.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessBoardPlayer.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "game/rules/board/BoardTileConfigDataSet.h"

namespace presentertest {

struct Source final : INormalModeSetupSource {
    std::shared_ptr<HorseItemData> horse = std::make_shared<HorseItemData>(
        "id_horse_player", "Rocket", false, true,
        std::vector<std::shared_ptr<HorseConditionData>>{
            std::make_shared<HorseConditionData>(HorseConditionType::Carrot, 70, MinMaxComponent(0, 100))},
        modetest::Horse("id_horse_player"));
    bool coreComplete = true;
    bool IsCoreTutorialComplete() const override { return coreComplete; }
    std::shared_ptr<const HorseItemData> GetActiveHorseData() const override { return horse; }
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
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string& id) const override {
        return modetest::Horse(id);
    }
    std::vector<std::shared_ptr<const HorseScriptableConfigData>> GetHorseConfigDataList() const override {
        return {};
    }
    std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const override { return names; }
    std::shared_ptr<const MatchConfigData> GetMatchConfigData() const override { return match; }
    const IBoardTileConfigDataLookup* GetBoardTileConfigDataLookup() const override { return &tiles; }
};

// Keeps what leaves the game mode: the scene changes, the finish kinds, the per-frame action.
struct FakeServices final : INormalModeManagerServices {
    std::shared_ptr<NormalModeDerbyConfigData> derby;
    std::vector<std::shared_ptr<const AINormalModeConfigData>> opponents;
    const IBoardTileConfigDataLookup* tiles = nullptr;
    std::map<StatType, int> stats;
    std::vector<std::string> log;
    std::vector<DerbyFinishType> finishTypes;
    bool coreActive = false;
    std::map<std::string, std::function<void(float)>> updates;
    framework::ZEvent<float> fastForward;

    std::shared_ptr<const NormalModeDerbyConfigData> CurrentDerbyConfigData() const override { return derby; }
    std::vector<std::shared_ptr<const AINormalModeConfigData>> CurrentDerbyAIConfigDataList() const override {
        return opponents;
    }
    std::shared_ptr<const BoosterConfigData> ActiveBoosterConfigData() const override {
        return modetest::BoosterConfig(BoosterType::TNT);
    }
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const override {
        return modetest::BoosterConfig(type);
    }
    int GetDerbyMultiplier() const override { return 1; }
    const IBoardTileConfigDataLookup& BoardTileConfigDataLookup() const override { return *tiles; }
    std::string ActiveHorseId() const override { return "id_horse_player"; }
    bool IsIntroduceDerbyTutorialComplete() const override { return true; }
    bool IsCoreTutorialActive() const override { return coreActive; }
    void OnGameEndReached() override { log.push_back("game-end"); }
    int GetStat(StatType type) const override {
        auto it = stats.find(type);
        return it == stats.end() ? 0 : it->second;
    }
    void IncreaseStat(StatType type) override { ++stats[type]; }
    void SetStat(StatType type, int value) override { stats[type] = value; }
    void GiveReward(const RewardDataPtr&, bool) override { log.push_back("reward"); }
    void RefillBoosterItemForPlayDerby() override {}
    std::optional<int> GetTrophyReward(int) const override { return std::nullopt; }
    void IncreaseTrophy(int, bool) override {}
    void SetAnalyticId(const std::string&) override {}
    void SendMultiplierStats(const MultiplierStatsAnalytics&) override {}
    void SendDerbyStart(const DerbyStartAnalytics&) override {}
    void SendDerbyRoundStats(const DerbyRoundStatsAnalytics&) override {}
    void SendRoundPowerUpStats(const RoundPowerUpStatsAnalytics&) override {}
    void SendDerbyFinished(const DerbyFinishedAnalytics& d) override { finishTypes.push_back(d.FinishType); }
    void SendDerbyCommonStats(const DerbyCommonStatsAnalytics&) override {}
    void SwitchBaseCamera(bool) override {}
    void StopRaceAudio() override {}
    void ChangeSceneToLobby() override { log.push_back("lobby"); }
    void EndCurrentDerby() override { log.push_back("end-derby"); }
    framework::ZEvent<float>& GameFastForwardRequestedEvent() override { return fastForward; }
    void AddUpdateFunction(const std::string& id, std::function<void(float)> fn) override { updates[id] = fn; }
    void RemoveUpdateFunction(const std::string& id) override { updates.erase(id); }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

class PresenterWorld : public testing::Test {
protected:
    // A power of two, so game time adds up exactly.
    static constexpr float kDelta = 0.015625f;

    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        services.tiles = &config.tiles;
        for (const char* id : {"ai_a", "ai_b"})
            services.opponents.push_back(std::make_shared<AINormalModeConfigData>(
                id, "", MinMaxComponent(1, 2), MinMaxComponent(50, 60), Difficulty::Easy,
                std::vector<AIDerbyBasedConfigDataPtr>{}));
    }
    void TearDown() override {
        presenter.reset();
        if (manager) {
            manager->UnRegister();
            manager->End();
        }
        manager.reset();
        engine::Application::ResetWorld();
    }

    // Builds, begins and registers the derby's manager, as the game scene's container does; the stand-in
    // views pick it up on the next frame.
    void Derby(std::vector<RoundConfigDataPtr> rounds) {
        auto board = std::make_shared<BoardScriptableConfigDataObject>();
        board->Id = "board_generated";
        board->DimensionsData = {7, 7};
        board->BoardWillBeCreatedInGame = true;
        services.derby = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::GrandPrix, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, rounds, "board_generated");
        services.derby->InjectBoardConfigData(board);
        if (manager) {
            manager->UnRegister();
            manager->End();
        }
        manager = std::make_unique<NormalModeManager>(env, services, factory, random);
        manager->Build();
        ASSERT_NE(manager->NormalModeData(), nullptr);
        manager->Begin();
        manager->Register();
        if (!presenter)
            presenter = std::make_unique<HeadlessDerbyPresenter>(
                [this] { return manager.get(); }, env.bus, boardRandom, [this] { return env.coreTutorialComplete; });
    }

    void Frame() {
        engine::Application::Step(1, kDelta);
        env.Step(kDelta, kDelta);
        presenter->Update(kDelta);
        if (auto it = services.updates.find(NormalModeManager::UPDATE_FUNCTION_ID); it != services.updates.end())
            it->second(kDelta);
        if (autoPlay)
            HeadlessBoardPlayer::SwipeFirstMatch(*manager);
        now += kDelta;
    }
    template <class Pred>
    bool RunUntil(Pred pred, float limit = 600) {
        for (float t = 0; t < limit; t += kDelta) {
            if (pred())
                return true;
            Frame();
        }
        return pred();
    }
    void RunFor(float seconds) {
        for (float t = 0; t + kDelta / 2 < seconds; t += kDelta)
            Frame();
    }

    GameState Game() const { return manager->CurrentGameState(); }
    RoundState Round() const { return manager->NormalModeData()->CurrentRoundData()->StateData->State; }
    RaceState Race() const { return manager->NormalModeData()->CurrentRaceData()->StateData->State; }
    MatchState Match() const { return manager->NormalModeData()->CurrentMatchData()->GetState(); }
    GameplayRacerDataPtr Player() const { return manager->NormalModeData()->CurrentRaceData()->PlayerRacerData; }

    modetest::FakeEnvironment env;
    Source source;
    Config config;
    engine::RandomSource seeded{11};
    EngineNormalModeSetupRandom random{seeded};
    NormalModeDataFactory factory{source, config, random};
    FakeServices services;
    engine::RandomSource boardRandom{5};
    std::unique_ptr<NormalModeManager> manager;
    std::unique_ptr<HeadlessDerbyPresenter> presenter;
    bool autoPlay = false;
    double now = 0;
};

}  // namespace presentertest
