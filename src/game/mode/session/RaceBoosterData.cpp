#include "game/mode/session/RaceBoosterData.h"

#include <algorithm>

void RaceBoosterData::IncreaseCurrentProgress(int count) {
    // Without requirements the booster cannot be charged; a full one stays full without a word.
    const BoosterActivationRequirementsConfigData* activation = GetActivationRequirements();
    if (!activation || CurrentProgress >= activation->Count)
        return;
    CurrentProgress = std::min(activation->Count, CurrentProgress + count);
    RaiseChanged();
}

void RaceBoosterData::DecreaseCurrentProgress(int count) {
    CurrentProgress = std::max(0, CurrentProgress - count);
    RaiseChanged();
}

void RaceBoosterData::UpdateCurrentProgress(int count) {
    CurrentProgress = std::max(0, count);
    RaiseChanged();
}
