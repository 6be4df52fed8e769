/*
 * Splits a card into a plain record and a model that reads and writes it. The model's setters pass
 * straight through to the record and notify nobody, so whoever changes the state or the deal must
 * also refresh the view.
 */
#pragma once
// One card of the horse list: the horse, today's daily deal that sells it (none when it is not on
// offer) and the card's state.
#include <memory>
#include <utility>

#include "data/config/store/StoreItemConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "presentation/lobby/horse/HorseItemHelper.h"

class HorseItemModelData : public framework::ZModelData {
public:
    // A new record has no deal; the pointer stays null until UpdateHorseStoreProductConfigData is
    // called.
    HorseItemModelData(std::shared_ptr<::HorseItemData> horse, ::HorseItemState state)
        : HorseItemData(std::move(horse)), HorseItemState(state) {}

    // The leading colons reach the global type, which the member of the same name would otherwise
    // hide inside the class.
    std::shared_ptr<::HorseItemData> HorseItemData;
    std::shared_ptr<const StoreDailyDealConfigData> HorseStoreProductConfigData;
    ::HorseItemState HorseItemState;

    void SetState(::HorseItemState state) { HorseItemState = state; }
    void UpdateHorseStoreProductConfigData(std::shared_ptr<const StoreDailyDealConfigData> config) {
        HorseStoreProductConfigData = std::move(config);
    }
};

class HorseItemModel : public framework::ZModel<HorseItemModelData> {
public:
    using ZModel::ZModel;
    // Returns a reference into the record, not a copy, and reads Data unchecked, so Data must be
    // set.
    const std::shared_ptr<::HorseItemData>& HorseItemData() const { return Data->HorseItemData; }
    const std::shared_ptr<const StoreDailyDealConfigData>& HorseStoreProductConfigData() const {
        return Data->HorseStoreProductConfigData;
    }
    ::HorseItemState HorseItemState() const { return Data->HorseItemState; }
    void SetState(::HorseItemState state) { Data->SetState(state); }
    void UpdateHorseStoreProductConfigData(std::shared_ptr<const StoreDailyDealConfigData> config) {
        Data->UpdateHorseStoreProductConfigData(std::move(config));
    }
};
