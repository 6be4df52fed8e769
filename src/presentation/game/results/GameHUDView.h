#pragma once
// The game scene's heads-up display: the lobby's gold and trophy counters, brought in at the end of the
// derby, into which the results' coins fly.
#include <vector>

#include "engine/core/Object.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/results/GameHUDModel.h"
#include "presentation/lobby/hud/CurrencyHUDItemView.h"
#include "presentation/lobby/hud/EnergyHUDItemView.h"
#include "presentation/lobby/hud/TrophyHUDItemView.h"

class GameHUDView : public PassiveView<GameHUDModel, GameHUDModelData> {
public:
    struct Parts {
        std::vector<CurrencyHUDItemView*> currencyItems;
        std::vector<EnergyHUDItemView*> slotEnergyItems;
        std::vector<TrophyHUDItemView*> trophyItems;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Views() const { return _parts; }

private:
    Parts _parts;
};
