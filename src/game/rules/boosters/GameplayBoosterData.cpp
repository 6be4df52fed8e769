/*
 * Changes a booster's charge inside the shared race record, so other holders of that record see
 * the new value. Increases stop at the required count, while setting a value directly has only a
 * lower bound of zero.
 */
#include "game/rules/boosters/GameplayBoosterData.h"

#include <algorithm>

#include "data/config/booster/BoosterConfigData.h"
#include "framework/core/ZExtensions.h"

GameplayBoosterData::GameplayBoosterData(std::shared_ptr<::BoosterData> boosterData)
    : _boosterData(boosterData ? std::move(boosterData) : std::make_shared<::BoosterData>()) {}

void GameplayBoosterData::IncreaseCurrentProgress(int count) {
    // A booster whose configuration names no requirements cannot be charged.
    const BoosterActivationRequirementsConfigData* activation = GetActivationRequirements();
    // An already full booster returns before the event, so surplus tiles notify nobody.
    if (!activation || _boosterData->CurrentProgress >= activation->Count)
        return;
    // With 8 charged, 5 added and 10 required, the charge becomes 10.
    _boosterData->CurrentProgress = std::min(_boosterData->CurrentProgress + count, activation->Count);
    RaiseChanged();
}

// The event is raised even when the charge was already zero.
void GameplayBoosterData::DecreaseCurrentProgress(int count) {
    _boosterData->CurrentProgress = std::max(0, _boosterData->CurrentProgress - count);
    RaiseChanged();
}

// With no upper cap, the charge can end above the required count, where the exact test for
// cancelling a booster fails.
void GameplayBoosterData::UpdateCurrentProgress(int count) {
    _boosterData->CurrentProgress = std::max(0, count);
    RaiseChanged();
}

void GameplayBoosterData::RaiseChanged() {
    framework::ZExtensions::Raise(BoosterCurrentProgressChangedEvent, this, framework::ZEventArgs{});
}
