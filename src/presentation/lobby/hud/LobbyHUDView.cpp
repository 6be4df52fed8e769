/*
 * Scrolls the lobby's top display to the current page and swaps the booster offer tile with the
 * object it stands in for. SetWidgets has to come before the view is shown, because OnShow works
 * on the references it stores. OnShow draws the present state first and then listens for taps and
 * offer events; OnHide ends both. Later page changes come in through ChangeLobbyState. A missing
 * widget or manager makes the step that needs it drop out, and the rest still runs.
 */
#include "presentation/lobby/hud/LobbyHUDView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "framework/ui/ZButton.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"
#include "presentation/lobby/LobbyConfig.h"
#include "presentation/lobby/LobbyPageLog.h"
#include "presentation/lobby/LobbyServices.h"

// The lists are replaced, not added to, so a second call leaves no entry of the first behind.
void LobbyHUDView::SetWidgets(const Widgets& widgets) {
    _scroll = widgets.Scroll;
    _profileItems.assign(widgets.ProfileItems.begin(), widgets.ProfileItems.end());
    _currencyItems.assign(widgets.CurrencyItems.begin(), widgets.CurrencyItems.end());
    _energyItems.assign(widgets.SlotEnergyItems.begin(), widgets.SlotEnergyItems.end());
    _trophyItems.assign(widgets.TrophyItems.begin(), widgets.TrophyItems.end());
    _horseDefaultLook = widgets.HorseDefaultLook;
    _horseSelectionLook = widgets.HorseSelectionLook;
    _backButton = widgets.BackButton;
    _boosterDailyDealOffer = widgets.BoosterDailyDealOffer;
    _boosterDailyDealPlace = widgets.BoosterDailyDealPlace;
}

namespace {

// Null when the container or its booster manager is absent; the event handlers and OnShow then
// treat the offer as not allowed.
BoosterManager* Boosters() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Booster() : nullptr;
}

}  // namespace

void LobbyHUDView::OnShow() {
    BoosterManager* boosters = Boosters();
    if (boosters && boosters->AllowShowBoosterItemOffer())
        ShowBoosterDailyDeal(false);
    else
        HideBoosterDailyDeal();
    if (_scroll) {
        // The pages' places are read from the laid-out canvas: lay it out first.
        engine::Canvas::ForceUpdateCanvases();
        // The starting index is given before Init, and the snap to the lobby's current page comes
        // after both, once the scroll is set up.
        _scroll->SetStartingScreenIndex(LobbyConfig::LobbyStartingScreenIndex);
        _scroll->Init();
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        ChangeLobbyState(lobby->LobbyMenu());
    if (_backButton)
        _backButton->AddOnClickListener([this] { OnBackClicked(); });
    if (boosters) {
        _offerUpdated = boosters->BoosterItemStoreOfferUpdatedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&) {
                OnBoosterItemStoreOfferUpdated();
            },
            Lifetime());
        _boosterUnlocked = boosters->BoosterItemUnlockedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemUnlockedEventArgs&) { OnBoosterItemUnlocked(); },
            Lifetime());
    }
}

void LobbyHUDView::OnHide() {
    if (_backButton)
        _backButton->RemoveOnClickListener();
    // Empty handles replace the live ones, so offer events no longer redraw a hidden view.
    _offerUpdated = {};
    _boosterUnlocked = {};
}

bool LobbyHUDView::IsBoosterDailyDealOfferShown() const {
    return _boosterDailyDealOffer && _boosterDailyDealOffer->gameObject().activeSelf();
}

// With refreshOnly a visible tile is only redrawn, while a hidden one still gets the full Show.
// OnShow passes false and so runs Show in either case. Without a tile or manager it returns early,
// leaving the place object as it was.
void LobbyHUDView::ShowBoosterDailyDeal(bool refreshOnly) {
    BoosterManager* boosters = Boosters();
    BoosterDailyDealOfferUI* tile = _boosterDailyDealOffer.get();
    if (!tile || !boosters)
        return;
    tile->SetData(std::make_shared<BoosterDailyDealOfferUIData>(boosters->BoosterStoreOfferGroupData(),
                                                                boosters->ActiveBoosterStoreOfferConfigData));
    if (_boosterDailyDealPlace)
        _boosterDailyDealPlace->SetActive(false);
    if (refreshOnly && tile->Visible())
        tile->RefreshDailyDealGroup();
    else
        tile->Show();
}

// Hide is called just for a visible tile, but its object is switched off either way, since
// IsBoosterDailyDealOfferShown reads that flag. The place object comes back even when there is no
// tile.
void LobbyHUDView::HideBoosterDailyDeal() {
    if (BoosterDailyDealOfferUI* tile = _boosterDailyDealOffer.get()) {
        if (tile->Visible())
            tile->Hide();
        tile->gameObject().SetActive(false);
    }
    if (_boosterDailyDealPlace)
        _boosterDailyDealPlace->SetActive(true);
}

// A renewed offer redraws the tile, or brings it back; one that may no longer show takes it away.
void LobbyHUDView::OnBoosterItemStoreOfferUpdated() {
    BoosterManager* boosters = Boosters();
    if (boosters && boosters->AllowShowBoosterItemOffer())
        ShowBoosterDailyDeal(true);
    else
        HideBoosterDailyDeal();
}

// An unlock can only take the tile away here; while the offer is still allowed, the tile stays
// without a redraw.
void LobbyHUDView::OnBoosterItemUnlocked() {
    BoosterManager* boosters = Boosters();
    if (!boosters || !boosters->AllowShowBoosterItemOffer())
        HideBoosterDailyDeal();
}

void LobbyHUDView::ChangeLobbyState(LobbyMenu menu) {
    const auto index = LobbyConfig::IndexOf(menu);
    // The test is for a missing index, not for zero, so index 0 still counts as a page.
    if (!index) {
        LobbyPageLog::NoPageIndex("LobbyHUDView", menu);
        return;
    }
    if (_scroll)
        _scroll->SnapToSelectedScreen(*index);
}

void LobbyHUDView::ActivateHorseSelectionMenu() {
    if (_horseDefaultLook)
        _horseDefaultLook->SetActive(false);
    if (_horseSelectionLook)
        _horseSelectionLook->SetActive(true);
}

void LobbyHUDView::DeactivateHorseSelectionMenu() {
    if (_horseDefaultLook)
        _horseDefaultLook->SetActive(true);
    if (_horseSelectionLook)
        _horseSelectionLook->SetActive(false);
}

bool LobbyHUDView::IsHorseSelectionLook() const {
    return _horseSelectionLook && _horseSelectionLook->activeSelf();
}

void LobbyHUDView::OnBackClicked() {
    LobbyServices::PlayButtonFeedback();
    // The default look is restored before the event goes out, so its listeners already find the
    // horse page switched back.
    DeactivateHorseSelectionMenu();
    framework::ZExtensions::Raise(HorseMainMenuRequestedEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
}
