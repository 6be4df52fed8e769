/*
 * Holds the list's data and passes reads and the change of the active horse through the model to
 * it. The vector is the record's own, taken at construction, while the horses in it are shared, so
 * changes inside a horse are seen here but a horse added to the source list later is not.
 */
#pragma once
// The horse list's record: the horse in use and the stable's horses (the horse manager's list).
#include <memory>
#include <utility>
#include <vector>

#include "data/save/horse/HorseItemData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class HorseSelectionMenuModelData : public framework::ZModelData {
public:
    HorseSelectionMenuModelData(std::shared_ptr<HorseItemData> activeHorse,
                                std::vector<std::shared_ptr<HorseItemData>> horses)
        : ActiveHorseData(std::move(activeHorse)), HorseDataList(std::move(horses)) {}

    std::shared_ptr<HorseItemData> ActiveHorseData;
    std::vector<std::shared_ptr<HorseItemData>> HorseDataList;

    void UpdateActiveHorseData(std::shared_ptr<HorseItemData> horse) { ActiveHorseData = std::move(horse); }
};

class HorseSelectionMenuModel : public framework::ZModel<HorseSelectionMenuModelData> {
public:
    using ZModel::ZModel;
    const std::vector<std::shared_ptr<HorseItemData>>& HorseDataList() const { return Data->HorseDataList; }
    const std::shared_ptr<HorseItemData>& ActiveHorseData() const { return Data->ActiveHorseData; }
    // Swaps the pointer only. The cards show the change once the controller works out their states
    // again.
    void UpdateActiveHorseData(std::shared_ptr<HorseItemData> horse) {
        Data->UpdateActiveHorseData(std::move(horse));
    }
};
