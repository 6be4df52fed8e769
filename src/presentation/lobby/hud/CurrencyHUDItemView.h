#pragma once
// The gold counter of the heads-up display; its icon follows the currency, and a tap opens the store at
// its gold section.
#include "presentation/lobby/hud/CountingHUDItemView.h"
#include "presentation/lobby/hud/HUDItemModels.h"

class CurrencyHUDItemView : public CountingHUDItemView<CurrencyHUDItemModel, CurrencyHUDItemModelData> {
protected:
    void ShowIcon() override;
    void OnClick() override;
};
