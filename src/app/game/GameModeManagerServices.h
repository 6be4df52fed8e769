#pragma once
// The application side of the game-mode manager: the derby manager's current derby, the profile's
// statistics, the reward, trophy and booster managers, the analytics manager's records, the camera and
// the scene changes. Read at each call from the manager and service containers.
#include <functional>

#include "game/mode/manager/INormalModeManagerServices.h"

namespace app {

class GameModeManagerServices final : public INormalModeManagerServices {
public:
    std::shared_ptr<const NormalModeDerbyConfigData> CurrentDerbyConfigData() const override;
    std::vector<std::shared_ptr<const AINormalModeConfigData>> CurrentDerbyAIConfigDataList() const override;
    std::shared_ptr<const BoosterConfigData> ActiveBoosterConfigData() const override;
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const override;
    int GetDerbyMultiplier() const override;
    const IBoardTileConfigDataLookup& BoardTileConfigDataLookup() const override;
    std::string ActiveHorseId() const override;
    bool IsIntroduceDerbyTutorialComplete() const override;
    bool IsCoreTutorialActive() const override;
    void OnGameEndReached() override;
    int GetStat(StatType type) const override;
    void IncreaseStat(StatType type) override;
    void SetStat(StatType type, int value) override;
    void GiveReward(const RewardDataPtr& reward, bool animate) override;
    void RefillBoosterItemForPlayDerby() override;
    std::optional<int> GetTrophyReward(int standing) const override;
    void IncreaseTrophy(int count, bool animate) override;
    void SetAnalyticId(const std::string& analyticId) override;
    void SendMultiplierStats(const MultiplierStatsAnalytics& data) override;
    void SendDerbyStart(const DerbyStartAnalytics& data) override;
    void SendDerbyRoundStats(const DerbyRoundStatsAnalytics& data) override;
    void SendRoundPowerUpStats(const RoundPowerUpStatsAnalytics& data) override;
    void SendDerbyFinished(const DerbyFinishedAnalytics& data) override;
    void SendDerbyCommonStats(const DerbyCommonStatsAnalytics& data) override;
    void SwitchBaseCamera(bool activatePlayerCamera) override;
    void StopRaceAudio() override;
    void ChangeSceneToLobby() override;
    void EndCurrentDerby() override;
    framework::ZEvent<float>& GameFastForwardRequestedEvent() override { return _fastForward; }
    void AddUpdateFunction(const std::string& id, std::function<void(float)> update) override;
    void RemoveUpdateFunction(const std::string& id) override;

    // The application controller's fast-forward requests are passed here by the game scene.
    void RaiseFastForward(float seconds) { _fastForward.Raise(seconds); }

private:
    framework::ZEvent<float> _fastForward;
};

}  // namespace app
