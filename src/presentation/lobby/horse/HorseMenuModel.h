#pragma once
// The horse page's record: the active horse, all of the player's horses and the page's state, Main
// (the horse's panel and the slot machine) or Selection (the horse list over them).
#include <memory>
#include <utility>
#include <vector>

#include "data/save/horse/HorseItemData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "managers/lobby/LobbyManager.h"

class HorseMenuModelData : public framework::ZModelData {
public:
    // The page always begins in Main, whatever it is given.
    HorseMenuModelData(std::shared_ptr<HorseItemData> activeHorse,
                       std::vector<std::shared_ptr<HorseItemData>> horses, HorseMenuState /*menuState*/)
        : ActiveHorseItemData(std::move(activeHorse)), HorseDataList(std::move(horses)) {}

    HorseMenuState MenuState = HorseMenuState::Main;
    std::shared_ptr<HorseItemData> ActiveHorseItemData;
    std::vector<std::shared_ptr<HorseItemData>> HorseDataList;

    void SetMenuState(HorseMenuState state) { MenuState = state; }
};

class HorseMenuModel : public framework::ZModel<HorseMenuModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<HorseItemData>& ActiveHorseItemData() const { return Data->ActiveHorseItemData; }
    HorseMenuState MenuState() const { return Data->MenuState; }
    const std::vector<std::shared_ptr<HorseItemData>>& HorseDataList() const { return Data->HorseDataList; }
    void SetMenuState(HorseMenuState state) { Data->SetMenuState(state); }
};
