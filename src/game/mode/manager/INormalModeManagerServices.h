#pragma once
// What the game-mode manager asks of the application around a derby beyond what its modules need: the
// derby to play, the player's statistics, rewards, trophies and booster refund, the analytics records, the
// camera, the audio of the race and the scene changes. The game mode sits below the managers, so the
// application answers this from them; tests answer it with a recording fake.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/save/profile/ProfileData.h"
#include "framework/core/ZEvent.h"

class AINormalModeConfigData;
class IBoardTileConfigDataLookup;

// The six derby analytics records, as the game mode fills them.
struct DerbyStartAnalytics {
    std::string AnalyticId;
    int DerbyNumber = 0;
    std::string HorseId;
    float HorseStamina = 0;
    std::string MatchType;
};
struct MultiplierStatsAnalytics {
    std::string AnalyticId;
    int RewardValueX1 = 0, RewardValueX2 = 0, RewardValueX3 = 0;
};
struct DerbyRoundStatsAnalytics {
    std::string AnalyticId;
    std::string RoundId;
    float ElapsedDuration = 0;
    int Standing = 0;
    std::string BoosterId;
    int BoosterCount = 0;
    int MatchMoveCount = 0;
    // (group size, groups of that size)
    std::vector<std::pair<int, int>> BlastLengthCounts;
};
struct RoundPowerUpStatsAnalytics {
    std::string AnalyticId;
    int UsedBombCount = 0, UsedRocketCount = 0, UsedThunderCount = 0;
    int CreatedBombCount = 0, CreatedRocketCount = 0, CreatedThunderCount = 0;
    int RocketRocket = 0, RocketBomb = 0, RocketThunder = 0, BombBomb = 0, BombThunder = 0,
        ThunderThunder = 0;
};
struct DerbyFinishedAnalytics {
    std::string AnalyticId;
    DerbyFinishType FinishType = DerbyFinishType::Finished;
    int DerbyNumber = 0;
    std::string MatchType;
};
struct DerbyCommonStatsAnalytics {
    std::string AnalyticId;
    float TotalElapsedDuration = 0;
    int Standing = 0;
};

class INormalModeManagerServices {
public:
    virtual ~INormalModeManagerServices() = default;

    // ---- The derby to play
    virtual std::shared_ptr<const NormalModeDerbyConfigData> CurrentDerbyConfigData() const = 0;
    virtual std::vector<std::shared_ptr<const AINormalModeConfigData>> CurrentDerbyAIConfigDataList()
        const = 0;
    // The active booster item's configuration; none when there is no active booster.
    virtual std::shared_ptr<const BoosterConfigData> ActiveBoosterConfigData() const = 0;
    virtual std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const = 0;
    // 1, 2 or 3.
    virtual int GetDerbyMultiplier() const = 0;
    virtual const IBoardTileConfigDataLookup& BoardTileConfigDataLookup() const = 0;
    virtual std::string ActiveHorseId() const = 0;

    // ---- Tutorial
    virtual bool IsIntroduceDerbyTutorialComplete() const = 0;
    virtual bool IsCoreTutorialActive() const = 0;
    // The game reached its end: the tutorial may take its derby-complete action.
    virtual void OnGameEndReached() = 0;

    // ---- Player data (each change saved by its owner at once)
    virtual int GetStat(StatType type) const = 0;
    virtual void IncreaseStat(StatType type) = 0;
    virtual void SetStat(StatType type, int value) = 0;
    virtual void GiveReward(const RewardDataPtr& reward, bool animate) = 0;
    virtual void RefillBoosterItemForPlayDerby() = 0;
    // Trophies of a final standing by the derby collection's table; none when the table has no entry.
    virtual std::optional<int> GetTrophyReward(int standing) const = 0;
    virtual void IncreaseTrophy(int count, bool animate) = 0;

    // ---- Analytics
    virtual void SetAnalyticId(const std::string& analyticId) = 0;
    virtual void SendMultiplierStats(const MultiplierStatsAnalytics& data) = 0;
    virtual void SendDerbyStart(const DerbyStartAnalytics& data) = 0;
    virtual void SendDerbyRoundStats(const DerbyRoundStatsAnalytics& data) = 0;
    virtual void SendRoundPowerUpStats(const RoundPowerUpStatsAnalytics& data) = 0;
    virtual void SendDerbyFinished(const DerbyFinishedAnalytics& data) = 0;
    virtual void SendDerbyCommonStats(const DerbyCommonStatsAnalytics& data) = 0;

    // ---- Scene
    // false: the spectator camera; true: the player camera.
    virtual void SwitchBaseCamera(bool activatePlayerCamera) = 0;
    // Stops the race's looping sounds and resets the environment sound group.
    virtual void StopRaceAudio() = 0;
    // "02 - Lobby" without the splash transition.
    virtual void ChangeSceneToLobby() = 0;
    // The derby manager's end of the current derby (pending calls stopped, back to the lobby).
    virtual void EndCurrentDerby() = 0;
    // The fast-forward request of the application controller, with the seconds away.
    virtual framework::ZEvent<float>& GameFastForwardRequestedEvent() = 0;
    // The timer manager's per-frame actions, by id.
    virtual void AddUpdateFunction(const std::string& id, std::function<void(float)> update) = 0;
    virtual void RemoveUpdateFunction(const std::string& id) = 0;
};
