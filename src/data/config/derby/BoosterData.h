#pragma once
// A racer's booster in a race: its kind and its charge. Derby configurations hold one per racer start
// setting; the race links the booster's configuration.
#include <memory>

#include "data/config/BoosterType.h"
#include "framework/data/ZJsonFwd.h"

class BoosterConfigData;

class BoosterData {
public:
    // Written by name.
    ::BoosterType BoosterType = ::BoosterType::Firecrackers;
    // The charge.
    int CurrentProgress = 0;
    // Not in JSON.
    std::shared_ptr<const BoosterConfigData> ConfigData;
};

void to_json(framework::Json& j, const BoosterData& booster);
void from_json(const framework::Json& j, BoosterData& booster);
