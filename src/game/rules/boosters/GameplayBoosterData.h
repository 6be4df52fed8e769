#pragma once
// A racer's booster during a derby: its configuration and its charge, with the event the booster button
// follows.
#include <memory>

#include "framework/core/ZEvent.h"
#include "game/rules/boosters/IGameplayBoosterData.h"

namespace framework {
struct ZEventArgs;
}

class GameplayBoosterData final : public IGameplayBoosterData {
public:
    GameplayBoosterData(std::shared_ptr<const GameplayBoosterConfig> configData, int currentProgress = 0);

    // Raised by every change of the charge.
    framework::ZEvent<GameplayBoosterData*, const framework::ZEventArgs&> BoosterCurrentProgressChangedEvent;

    ::BoosterType GetBoosterType() const override;
    int GetCurrentProgress() const override { return _currentProgress; }
    const GameplayBoosterConfig* GetConfigData() const override { return _configData.get(); }

    void IncreaseCurrentProgress(int count) override;
    void DecreaseCurrentProgress(int count) override;
    void UpdateCurrentProgress(int count) override;

private:
    void RaiseChanged();

    std::shared_ptr<const GameplayBoosterConfig> _configData;
    int _currentProgress = 0;
};
