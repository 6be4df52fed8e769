#pragma once
// The set-up's configuration from the loaded configuration collections; what a collection that is not
// loaded would answer is none.
#include "game/mode/session/INormalModeSetupConfig.h"

class RepositoryNormalModeSetupConfig final : public INormalModeSetupConfig {
public:
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType boosterType) const override;
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string& id) const override;
    std::vector<std::shared_ptr<const HorseScriptableConfigData>> GetHorseConfigDataList() const override;
    std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const override;
    std::shared_ptr<const MatchConfigData> GetMatchConfigData() const override;
    const IBoardTileConfigDataLookup* GetBoardTileConfigDataLookup() const override;
};
