#include "game/rules/boosters/GameplayBoosterData.h"

#include <algorithm>

#include "framework/core/ZExtensions.h"

GameplayBoosterData::GameplayBoosterData(std::shared_ptr<const GameplayBoosterConfig> configData,
                                         int currentProgress)
    : _configData(std::move(configData)), _currentProgress(currentProgress) {}

::BoosterType GameplayBoosterData::GetBoosterType() const {
    return _configData ? _configData->BoosterType : ::BoosterType::Firecrackers;
}

void GameplayBoosterData::IncreaseCurrentProgress(int count) {
    // A booster without its configuration cannot be charged.
    if (!_configData)
        return;
    const int full = _configData->ActivationCount;
    if (_currentProgress >= full)
        return;
    _currentProgress = std::min(_currentProgress + count, full);
    RaiseChanged();
}

void GameplayBoosterData::DecreaseCurrentProgress(int count) {
    _currentProgress = std::max(0, _currentProgress - count);
    RaiseChanged();
}

void GameplayBoosterData::UpdateCurrentProgress(int count) {
    _currentProgress = std::max(0, count);
    RaiseChanged();
}

void GameplayBoosterData::RaiseChanged() {
    framework::ZExtensions::Raise(BoosterCurrentProgressChangedEvent, this, framework::ZEventArgs{});
}
