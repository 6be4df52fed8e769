/*
 * Builds one controller for each item view that the display lists, seeding it with the managers'
 * values, and then drives all four kinds through their life cycle together. The item controllers
 * keep their own values up to date afterwards; this one only triggers their counts. It also passes
 * the Back request upwards and tells its view which lobby page is open.
 */
#include "presentation/lobby/hud/LobbyHUDController.h"

#include "data/save/economy/EnergyData.h"
#include "data/save/trophy/TrophyData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

// Calls f on every item that exists, in the order profile, currency, energy, trophy. The four
// lists hold different controller types, so f has to be generic, as the lambdas taking auto& are.
template <class F>
void LobbyHUDController::ForEachItem(F f) {
    for (auto& item : _profileItems)
        if (item)
            f(*item);
    for (auto& item : _currencyItems)
        if (item)
            f(*item);
    for (auto& item : _energyItems)
        if (item)
            f(*item);
    for (auto& item : _trophyItems)
        if (item)
            f(*item);
}

void LobbyHUDController::OnInit() {
    LobbyHUDView* view = View();
    if (!view)
        return;
    // A missing manager does not stop the set-up: each pointer falls back to null and the matching
    // items are still built, with a null avatar or a value of 0.
    AppManagerContainer* managers = LobbyServices::Managers();
    ProfileManager* profile = managers ? managers->Profile() : nullptr;
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    EnergyManager* energy = managers ? managers->Energy() : nullptr;
    TrophyManager* trophy = managers ? managers->Trophy() : nullptr;

    // All profile items share this one avatar record, whereas each counter below gets a record of
    // its own.
    const auto avatar = profile ? profile->AvatarData() : nullptr;
    for (const auto& itemView : view->ProfileHUDItemViewList())
        _profileItems.push_back(LobbyMvc::Initialize<ProfileHUDItemController, ProfileHUDItemModel>(
            std::make_shared<ProfileHUDItemModelData>(avatar), itemView.get()));

    const auto gold = currency ? currency->Gold() : nullptr;
    const CurrencyType goldType = gold ? gold->Type : CurrencyType::Gold;
    const int goldValue = gold ? gold->Value : 0;
    for (const auto& itemView : view->CurrencyHUDItemViewList())
        _currencyItems.push_back(LobbyMvc::Initialize<CurrencyHUDItemController, CurrencyHUDItemModel>(
            std::make_shared<CurrencyHUDItemModelData>(
                std::make_shared<CurrencyHUDItemData>(goldType, goldValue, goldValue), false),
            itemView.get()));

    const auto slot = energy ? energy->GetEnergyData(EnergyType::Slot) : nullptr;
    const int energyValue = slot ? slot->Value : 0;
    // The type in the record matters beyond the value: the energy model uses it to fetch the
    // configuration that gives the maximum.
    for (const auto& itemView : view->SlotEnergyHUDItemViewList())
        _energyItems.push_back(LobbyMvc::Initialize<EnergyHUDItemController, EnergyHUDItemModel>(
            std::make_shared<EnergyHUDItemModelData>(
                std::make_shared<EnergyHUDItemData>(EnergyType::Slot, energyValue, energyValue)),
            itemView.get()));

    const auto trophies = trophy ? trophy->TrophyData() : nullptr;
    const int trophyValue = trophies ? trophies->TotalTrophyCount : 0;
    for (const auto& itemView : view->TrophyHUDItemViewList())
        _trophyItems.push_back(LobbyMvc::Initialize<TrophyHUDItemController, TrophyHUDItemModel>(
            std::make_shared<TrophyHUDItemModelData>(
                std::make_shared<TrophyHUDItemData>(trophyValue, trophyValue), false),
            itemView.get()));
}

void LobbyHUDController::OnDeInit() {
    // Items are shut down while the lists still own them; clearing first would leave nothing to
    // call DeInit on.
    ForEachItem([](auto& item) { item.DeInit(); });
    _profileItems.clear();
    _currencyItems.clear();
    _energyItems.clear();
    _trophyItems.clear();
}

void LobbyHUDController::OnShow() {
    ForEachItem([](auto& item) { item.Show(); });
}

void LobbyHUDController::OnHide() {
    ForEachItem([](auto& item) { item.Hide(); });
}

void LobbyHUDController::RefreshHUDItems() {
    // Counts each number from its shown to its real value, which lets updates stored without
    // animation appear on screen. Profile items have no number to count and are left out.
    for (auto& item : _currencyItems)
        if (item)
            item->PlayRefreshAnimation();
    for (auto& item : _energyItems)
        if (item)
            item->PlayRefreshAnimation();
    for (auto& item : _trophyItems)
        if (item)
            item->PlayRefreshAnimation();
}

void LobbyHUDController::OnAddEvents() {
    if (LobbyHUDView* view = View())
        _backRequested = view->HorseMainMenuRequestedEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& e) {
                // First link of the Back request's way up: from the view to this controller's
                // event, which the container subscribes to in turn. Sender and arguments pass
                // through unchanged.
                framework::ZExtensions::Raise(HorseMainMenuRequestedEvent, sender, e);
            });
    if (LobbyManager* lobby = LobbyServices::Lobby())
        _lobbyStateChanged = lobby->LobbyStateChangedEvent.Subscribe(
            [this](LobbyManager*, const LobbyMenuChangedEventArgs& e) {
                // The view is looked up when the event arrives rather than captured at
                // subscription, so a change without a view is ignored.
                if (View())
                    View()->ChangeLobbyState(e.Menu);
            });
}

void LobbyHUDController::OnRemoveEvents() {
    // Both handlers capture this controller, so the subscriptions must not outlive it; OnAddEvents
    // makes new ones.
    _backRequested = {};
    _lobbyStateChanged = {};
}
