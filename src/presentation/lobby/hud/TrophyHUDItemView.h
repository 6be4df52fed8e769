#pragma once
// The trophy counter of the heads-up display; a tap opens the trophy road.
#include "presentation/lobby/hud/CountingHUDItemView.h"
#include "presentation/lobby/hud/HUDItemModels.h"

class TrophyHUDItemView : public CountingHUDItemView<TrophyHUDItemModel, TrophyHUDItemModelData> {
protected:
    void OnClick() override;
};
