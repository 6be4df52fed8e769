#pragma once
// A mix of computer-racer difficulties: how many racers of each difficulty a derby gets.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

// In JSON member order, which is the order the racers are picked in.
using DifficultyAICountMap = std::vector<std::pair<Difficulty, int>>;

class DerbyDifficultyAIConfigData {
public:
    std::string Id;
    // Keys by name; absent when the text has none (the derby manager then makes a mix of its own).
    std::optional<DifficultyAICountMap> DifficultyAICount;
};

using DerbyDifficultyAIConfigDataPtr = std::shared_ptr<DerbyDifficultyAIConfigData>;

void to_json(framework::Json& j, const DerbyDifficultyAIConfigData& mix);
void from_json(const framework::Json& j, DerbyDifficultyAIConfigData& mix);
