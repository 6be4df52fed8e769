#pragma once
// The stamina band of each form, lower bound included, upper bound excluded, tried in JSON member order.
#include <memory>
#include <utility>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/data/ZJsonFwd.h"

using HorseStatusCalculationMap = std::vector<std::pair<HorseStatusType, MinMaxComponent>>;

class HorseStatusConfigData {
public:
    // Keys by name.
    HorseStatusCalculationMap HorseStatusCalculationConfig;
};

void to_json(framework::Json& j, const HorseStatusConfigData& status);
void from_json(const framework::Json& j, HorseStatusConfigData& status);
