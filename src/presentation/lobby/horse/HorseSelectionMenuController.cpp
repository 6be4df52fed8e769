/*
 * Builds a card for each horse in the model's list, then keeps the cards' order, state and daily
 * deal in step with the model and the managers. OnInit makes the cards and this controller owns
 * them; the refresh methods work on those same cards and add none. The cards' sibling order
 * decides where they are placed, so a reorder ends in the view's LayoutCards. Between OnAddEvents
 * and OnRemoveEvents, a horse unlock reorders the cards and a change of the deals rebinds them.
 */
#include "presentation/lobby/horse/HorseSelectionMenuController.h"

#include "data/config/reward/RewardData.h"
#include "data/save/store/StoreData.h"
#include "engine/core/GameObject.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/store/StoreManager.h"
#include "presentation/lobby/LobbyMvc.h"

void HorseSelectionMenuController::OnInit() {
    _horseItemControllerList.clear();
    HorseSelectionMenuView* view = View();
    if (!_model || !view)
        return;
    for (const auto& horse : HorseItemHelper::Order(_model->HorseDataList())) {
        auto data = std::make_shared<HorseItemModelData>(
            horse, HorseItemHelper::GetHorseItemState(_model->ActiveHorseData(), horse));
        // A horse whose card could not be made is left out of the list, so CardOf gives null for
        // it and RefreshOrder passes over it.
        if (auto card =
                LobbyMvc::Initialize<HorseItemController, HorseItemModel>(data, view->CreateHorseItemView()))
            _horseItemControllerList.push_back(std::move(card));
    }
    view->LayoutCards();
}

void HorseSelectionMenuController::OnDeInit() {
    for (auto& card : _horseItemControllerList)
        card->DeInit();
}

void HorseSelectionMenuController::OnShow() {
    for (auto& card : _horseItemControllerList) {
        // The horse in use may have changed since the last show, so the state is worked out again
        // before the card appears.
        if (const auto& model = card->Model())
            model->SetState(
                HorseItemHelper::GetHorseItemState(_model->ActiveHorseData(), model->HorseItemData()));
        card->Show();
    }
    RefreshOrder();
    RefreshHorseItemDailyDeal();
}

void HorseSelectionMenuController::OnHide() {
    for (auto& card : _horseItemControllerList)
        card->Hide();
}

HorseItemController* HorseSelectionMenuController::CardOf(const std::string& horseId) const {
    for (const auto& card : _horseItemControllerList)
        if (card->Model() && card->Model()->HorseItemData() && card->Model()->HorseItemData()->Id == horseId)
            return card.get();
    return nullptr;
}

void HorseSelectionMenuController::RefreshOrder() {
    if (!_model)
        return;
    const auto order = HorseItemHelper::Order(_model->HorseDataList());
    // Indexes are given from 0 upwards, so a card moved later does not push back those already
    // placed. The third horse in the order gets index 2.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (HorseItemController* card = CardOf(order[i]->Id))
            if (HorseItemView* view = card->View())
                view->transform().SetSiblingIndex(static_cast<int>(i));
    if (HorseSelectionMenuView* view = View())
        view->LayoutCards();
}

void HorseSelectionMenuController::RefreshHorseItemDailyDeal() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    StoreManager* store = managers ? managers->Store() : nullptr;
    const auto group = store ? store->StoreDailyDealGroupData() : nullptr;
    // Today's deals that sell a horse, with the horse each gives.
    std::vector<std::pair<std::shared_ptr<const StoreDailyDealConfigData>, const HorseRewardData*>> deals;
    // Without a store or a deal group the list stays empty, and the loop below then clears the
    // cards' deals.
    if (group)
        for (const auto& item : group->StoreDailyDealItemDataList)
            if (item && item->Config && item->Config->RewardData &&
                item->Config->RewardData->Type == RewardType::Horse)
                if (const auto* reward = dynamic_cast<const HorseRewardData*>(item->Config->RewardData.get()))
                    deals.emplace_back(item->Config, reward);
    for (auto& card : _horseItemControllerList) {
        const auto& model = card->Model();
        if (!model || !model->HorseItemData())
            continue;
        std::shared_ptr<const StoreDailyDealConfigData> bound;
        // The first match wins: with deals for horses A, B and A, the card of A takes the first
        // entry. Without a match, bound stays null.
        for (const auto& [config, reward] : deals)
            if (reward->HorseId == model->HorseItemData()->Id) {
                bound = config;
                break;
            }
        // Null is passed on too, which takes an ended deal off the card. Refresh comes last so
        // that the card redraws with the new deal and state.
        model->UpdateHorseStoreProductConfigData(bound);
        model->SetState(
            HorseItemHelper::GetHorseItemState(_model->ActiveHorseData(), model->HorseItemData()));
        card->Refresh();
    }
}

// Both handlers capture this, so the subscriptions are kept in fields and given up in
// OnRemoveEvents.
void HorseSelectionMenuController::OnAddEvents() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (HorseManager* horses = managers ? managers->Horse() : nullptr)
        _horseUnlocked = horses->HorseUnlockedEvent.Subscribe(
            [this](HorseManager*, const HorseUnlockedEventArgs&) { RefreshOrder(); });
    if (StoreManager* store = managers ? managers->Store() : nullptr)
        _dailyDealsUpdated = store->StoreDailyDealGroupUpdatedEvent.Subscribe(
            [this](StoreManager*, const framework::ZEventArgs&) { RefreshHorseItemDailyDeal(); });
}

void HorseSelectionMenuController::OnRemoveEvents() {
    _horseUnlocked = {};
    _dailyDealsUpdated = {};
}
