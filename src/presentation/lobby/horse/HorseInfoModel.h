#pragma once
// The record of the active horse's panel: the horse, the state of the horse page it stands on (read
// only to decide whether the horse may whinny) and the stamina last shown, where the next count
// starts.
#include <memory>
#include <utility>

#include "data/save/horse/HorseItemData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "managers/lobby/LobbyManager.h"

class HorseInfoModelData : public framework::ZModelData {
public:
    HorseInfoModelData(std::shared_ptr<HorseItemData> activeHorse, HorseMenuState parentMenuState)
        : ActiveHorseItemData(std::move(activeHorse)),
          ParentMenuState(parentMenuState),
          ActiveHorseItemConditionDataPreviousValue(StaminaOf(ActiveHorseItemData)) {}

    std::shared_ptr<HorseItemData> ActiveHorseItemData;
    HorseMenuState ParentMenuState;
    float ActiveHorseItemConditionDataPreviousValue;

    // The carrot value of the horse; 0 without a horse or a carrot condition.
    static float StaminaOf(const std::shared_ptr<HorseItemData>& horse) {
        auto carrot = horse ? horse->GetConditionData(HorseConditionType::Carrot) : nullptr;
        return carrot ? static_cast<float>(carrot->Value) : 0.0f;
    }

    std::shared_ptr<HorseConditionData> GetActiveHorseItemConditionData(HorseConditionType type) const {
        return ActiveHorseItemData ? ActiveHorseItemData->GetConditionData(type) : nullptr;
    }
    void UpdateActiveHorseItemData(std::shared_ptr<HorseItemData> horse) {
        ActiveHorseItemData = std::move(horse);
        ActiveHorseItemConditionDataPreviousValue = StaminaOf(ActiveHorseItemData);
    }
    float UpdateActiveHorseItemConditionDataPreviousValue(float value) {
        ActiveHorseItemConditionDataPreviousValue = value;
        return value;
    }
    void SetParentMenuState(HorseMenuState state) { ParentMenuState = state; }
};

class HorseInfoModel : public framework::ZModel<HorseInfoModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<HorseItemData>& ActiveHorseItemData() const { return Data->ActiveHorseItemData; }
    HorseMenuState ParentMenuState() const { return Data->ParentMenuState; }
    float ActiveHorseItemConditionDataPreviousValue() const {
        return Data->ActiveHorseItemConditionDataPreviousValue;
    }
    void UpdateActiveHorseItemData(std::shared_ptr<HorseItemData> horse) {
        Data->UpdateActiveHorseItemData(std::move(horse));
    }
    std::shared_ptr<HorseConditionData> GetConditionData(HorseConditionType type) const {
        return Data->GetActiveHorseItemConditionData(type);
    }
    float UpdateConditionDataPreviousValue(float value) {
        return Data->UpdateActiveHorseItemConditionDataPreviousValue(value);
    }
    void SetParentMenuState(HorseMenuState state) { Data->SetParentMenuState(state); }
};
