#pragma once
// A racer's booster during a derby, over the race's booster record: the charge is kept in the record, and
// every change of it is announced for the booster button.
#include <memory>

#include "data/config/derby/BoosterData.h"
#include "framework/core/ZEvent.h"
#include "game/rules/boosters/IGameplayBoosterData.h"

namespace framework {
struct ZEventArgs;
}

class GameplayBoosterData final : public IGameplayBoosterData {
public:
    explicit GameplayBoosterData(std::shared_ptr<::BoosterData> boosterData);

    // Raised by every change of the charge.
    framework::ZEvent<GameplayBoosterData*, const framework::ZEventArgs&> BoosterCurrentProgressChangedEvent;

    ::BoosterType GetBoosterType() const override { return _boosterData->BoosterType; }
    int GetCurrentProgress() const override { return _boosterData->CurrentProgress; }
    const BoosterConfigData* GetConfigData() const override { return _boosterData->ConfigData.get(); }

    void IncreaseCurrentProgress(int count) override;
    void DecreaseCurrentProgress(int count) override;
    void UpdateCurrentProgress(int count) override;

    const std::shared_ptr<::BoosterData>& BoosterData() const { return _boosterData; }

private:
    void RaiseChanged();

    std::shared_ptr<::BoosterData> _boosterData;
};
