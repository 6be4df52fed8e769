/*
 * Feeds the lobby's avatar, gold and trophy items with the player's present values and passes a
 * tap on the back button on as an event. Init comes first and makes one controller for each item
 * view it is given. Show then brings the numbers up to date and shows gold and trophies, while the
 * avatar appears only through BoosterDailyDealUIVisibilityUpdated(false). Hide keeps the
 * controllers for another Show; DeInit drops them, after which Init can start over.
 */
#include "presentation/common/boosterselect/BoosterSelectionPopupHUDController.h"

#include "data/config/economy/CurrencyData.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/core/GameObject.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/hud/CurrencyHUDItemController.h"
#include "presentation/lobby/hud/ProfileHUDItemController.h"
#include "presentation/lobby/hud/TrophyHUDItemController.h"

// Each call adds a listener to the back button and removes none, so a view takes its widgets once:
// a second call with the same button would raise the back event twice for one tap.
void BoosterSelectionPopupHUDView::SetWidgets(const Widgets& widgets) {
    _btnBack = widgets.Back;
    _profile = widgets.Profile;
    _currency.assign(widgets.Currency.begin(), widgets.Currency.end());
    _trophy.assign(widgets.Trophy.begin(), widgets.Trophy.end());
    if (_btnBack)
        _btnBack->onClick().AddListener([this] { OnBtnBackClicked(); });
}

void BoosterSelectionPopupHUDView::OnBtnBackClicked() {
    StorePopupLook::PlayButtonFeedback();
    framework::ZExtensions::Raise(BtnBackClickedEvent, this, framework::ZEventArgs{});
}

// Constructor and destructor stand here because the header only forward-declares the item
// controllers, and unique_ptr needs their full types to delete them.
BoosterSelectionPopupHUDController::BoosterSelectionPopupHUDController() = default;
BoosterSelectionPopupHUDController::~BoosterSelectionPopupHUDController() = default;

namespace {

// Falls back to 0 when the managers, the currency manager or the gold entry are absent, so callers
// need no check of their own.
int GoldValue() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    const auto gold = currency ? currency->Gold() : nullptr;
    return gold ? gold->Value : 0;
}

int TrophyValue() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    TrophyManager* trophy = managers ? managers->Trophy() : nullptr;
    const auto data = trophy ? trophy->TrophyData() : nullptr;
    return data ? data->TotalTrophyCount : 0;
}

}  // namespace

void BoosterSelectionPopupHUDController::Init(BoosterSelectionPopupHUDView* view) {
    // Stored even when null: IsProfileShown then answers false, and with no controllers made the
    // other calls do nothing.
    _view = view;
    if (!view)
        return;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    ProfileManager* profile = managers ? managers->Profile() : nullptr;
    _profileHUDItemController = LobbyMvc::Initialize<ProfileHUDItemController, ProfileHUDItemModel>(
        std::make_shared<ProfileHUDItemModelData>(profile ? profile->AvatarData() : nullptr),
        view->ProfileItemView());
    const int gold = GoldValue();
    // The lists are only appended to, so DeInit must run between two Inits, or the old controllers
    // would stay beside the new ones.
    for (const auto& itemView : view->CurrencyItemViews())
        _currencyHUDItemControllerList.push_back(
            LobbyMvc::Initialize<CurrencyHUDItemController, CurrencyHUDItemModel>(
                std::make_shared<CurrencyHUDItemModelData>(
                    std::make_shared<CurrencyHUDItemData>(CurrencyType::Gold, gold, gold), false),
                itemView.get()));
    const int trophies = TrophyValue();
    for (const auto& itemView : view->TrophyItemViews())
        _trophyHUDItemControllerList.push_back(
            LobbyMvc::Initialize<TrophyHUDItemController, TrophyHUDItemModel>(
                std::make_shared<TrophyHUDItemModelData>(
                    std::make_shared<TrophyHUDItemData>(trophies, trophies), false),
                itemView.get()));
}

void BoosterSelectionPopupHUDController::Show() {
    const int gold = GoldValue();
    for (auto& item : _currencyHUDItemControllerList)
        if (item && item->Model() && item->Model()->HUDItemData().Type == CurrencyType::Gold) {
            // The value is set before the item shows, so it opens with the present balance and not
            // the one read at Init.
            item->Model()->UpdateCurrentValue(gold);
            item->Show();
        }
    const int trophies = TrophyValue();
    for (auto& item : _trophyHUDItemControllerList)
        if (item && item->Model()) {
            item->Model()->UpdateCurrentValue(trophies);
            item->Show();
        }
}

void BoosterSelectionPopupHUDController::Hide() {
    if (_profileHUDItemController)
        _profileHUDItemController->Hide();
    for (auto& item : _currencyHUDItemControllerList)
        if (item)
            item->Hide();
    for (auto& item : _trophyHUDItemControllerList)
        if (item)
            item->Hide();
}

void BoosterSelectionPopupHUDController::DeInit() {
    if (_profileHUDItemController)
        _profileHUDItemController->DeInit();
    for (auto& item : _currencyHUDItemControllerList)
        if (item)
            item->DeInit();
    for (auto& item : _trophyHUDItemControllerList)
        if (item)
            item->DeInit();
    // Dropped only after every DeInit call above, since that call needs the controller alive.
    _profileHUDItemController.reset();
    _currencyHUDItemControllerList.clear();
    _trophyHUDItemControllerList.clear();
}

void BoosterSelectionPopupHUDController::BoosterDailyDealUIVisibilityUpdated(bool isDailyDealUIVisible) {
    if (!_profileHUDItemController)
        return;
    // The avatar is shown again only if it is not shown already, so repeated calls with false do
    // not run its Show twice.
    if (isDailyDealUIVisible)
        _profileHUDItemController->Hide();
    else if (!IsProfileShown())
        _profileHUDItemController->Show();
}

bool BoosterSelectionPopupHUDController::IsProfileShown() const {
    // Shown means shown through its controller: the template leaves the avatar's object active, but
    // its tap listens only once the view was shown.
    return _view && _view->ProfileItemView() && _view->ProfileItemView()->Visible() &&
           _view->ProfileItemView()->gameObject().activeSelf();
}
