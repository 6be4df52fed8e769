#pragma once
// The configuration records setting up a derby reads. RepositoryNormalModeSetupConfig answers them from the
// loaded configuration collections.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"

class BoosterConfigData;
class HorseScriptableConfigData;
class IBoardTileConfigDataLookup;
class MatchConfigData;
class OpponentNameConfigData;

class INormalModeSetupConfig {
public:
    virtual ~INormalModeSetupConfig() = default;
    // None when that kind is not configured.
    virtual std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType boosterType) const = 0;
    // None for an unknown id.
    virtual std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(
        const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<const HorseScriptableConfigData>> GetHorseConfigDataList() const = 0;
    virtual std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const = 0;
    virtual std::shared_ptr<const MatchConfigData> GetMatchConfigData() const = 0;
    // The tile kinds generated boards are filled with; none when they are not loaded.
    virtual const IBoardTileConfigDataLookup* GetBoardTileConfigDataLookup() const = 0;
};
