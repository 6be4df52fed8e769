/*
 * Builds and runs a small tappable offer tile: a picture, a countdown and the button that carries
 * them. Create makes the object tree and leaves it inactive; OnShow then draws the tile, hooks the
 * tap and subscribes to the timer, and OnHide undoes both hooks. The remaining time comes from the
 * tile's own data, while the offer itself is looked up in the booster manager at the moment it is
 * drawn or tapped. Missing managers, data or widgets make the drawing steps return early.
 */
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"

#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZTimeUtilities.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/PopupType.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/timer/TimerManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

// Null while the manager container or its booster manager does not exist, so callers test the
// result before use.
BoosterManager* Boosters() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Booster() : nullptr;
}

}  // namespace

BoosterDailyDealOfferUI* BoosterDailyDealOfferUI::Create(engine::Transform* parent, engine::Vec2 pos) {
    RectTransform* root = KitFactory::Node("BoosterDailyDealOfferUI", parent, pos, {Width, Height});
    auto* ui = root->gameObject().AddComponent<BoosterDailyDealOfferUI>();
    // The whole tile is the button: an orange plate with the booster on the left and the time beside it.
    ui->_btnDailyDeal = StorePopupLook::Kit().Button(root, "Btn_DailyDeal", {0, 0}, {Width, Height},
                                                     presentation::KitButtonRole::Buy, "");
    // The picture stands over the time: the time's first line, at the least text size, needs nearly
    // the tile's whole width, so beside the picture it would run into it.
    ui->_booster = BoosterTileArt::Build(root, "BoosterItem", {0, 42}, 56);
    // The width leaves 8 units free on either side of the tile (280 - 16 = 264).
    ui->_txtBoosterDailyDealTimer = StorePopupLook::Lettering(
        KitFactory::Node("TxtBoosterDailyDealTimer", root, {0, -30}, {Width - 16, 84}), 28);
    // The pictures lie on top of the button, so they stop taking raycasts; otherwise a tap on them
    // would not reach it.
    for (engine::Image* image :
         {ui->_booster.Icon.get(), ui->_booster.Frame.get(), ui->_booster.Background.get()})
        if (image)
            image->raycastTarget = false;
    root->gameObject().SetActive(false);
    return ui;
}

std::string BoosterDailyDealOfferUI::TimerText(double remainingSeconds) {
    return "Offer ends in \n" + framework::ZTimeUtilities::Format(remainingSeconds,
                                                                  framework::ZTimeFormatStyle::HH_MM_SS,
                                                                  framework::ClockType::Digital);
}

void BoosterDailyDealOfferUI::Init() {
    RefreshImages();
    RefreshText();
}

void BoosterDailyDealOfferUI::OnShow() {
    RefreshImages();
    RefreshText();
    // Dropping the old subscription and testing the listener id keeps a repeated OnShow from
    // answering one tap or tick twice.
    _ticked = {};
    if (_btnDailyDeal && !_clickListener)
        _clickListener = _btnDailyDeal->onClick().AddListener([this] { OnBtnDailyDealClicked(); });
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (TimerManager* timer = managers ? managers->Timer() : nullptr)
        _ticked = timer->TimerManagerTimerTickedEvent.Subscribe([this](auto*, const auto&) {
            // OnRefresh rewrites just the time, so the picture is not repainted on a tick.
            if (Data())
                Refresh();
        });
}

void BoosterDailyDealOfferUI::OnHide() {
    if (_btnDailyDeal && _clickListener)
        _btnDailyDeal->onClick().RemoveListener(_clickListener);
    // Back to 0, the mark for "not hooked", so that the next OnShow adds the listener again.
    _clickListener = 0;
    _ticked = {};
}

void BoosterDailyDealOfferUI::RefreshDailyDealGroup() {
    RefreshImages();
    RefreshText();
}

void BoosterDailyDealOfferUI::RefreshImages() {
    BoosterManager* boosters = Boosters();
    const auto& offer = boosters ? boosters->ActiveBoosterStoreOfferConfigData : nullptr;
    // The cast gives null when the offer's reward is not a booster; the tile then keeps the
    // picture it had.
    const auto* reward =
        offer ? dynamic_cast<const BoosterItemRewardData*>(offer->RewardData.get()) : nullptr;
    if (!reward)
        return;
    _booster.Paint(reward->BoosterType);
}

void BoosterDailyDealOfferUI::RefreshText() {
    const auto& data = Data();
    // Without an offer period the label keeps its last text.
    if (!data || !data->StoreBoosterOfferGroupData || !_txtBoosterDailyDealTimer)
        return;
    _txtBoosterDailyDealTimer->SetText(TimerText(data->StoreBoosterOfferGroupData->GetRemainingDuration()));
}

void BoosterDailyDealOfferUI::OnBtnDailyDealClicked() {
    StorePopupLook::PlayButtonFeedback();
    BoosterManager* boosters = Boosters();
    // The offer is read at the tap, so the popup opens for the one active now, even if it changed
    // since the tile was drawn. With no active offer the tap gives its feedback and nothing more.
    if (boosters && boosters->ActiveBoosterStoreOfferConfigData)
        boosters->ShowPurchaseBoosterPopup(framework::PopupType::Modal,
                                           boosters->ActiveBoosterStoreOfferConfigData);
}

std::string BoosterDailyDealOfferUI::TimerLabel() const {
    return _txtBoosterDailyDealTimer ? _txtBoosterDailyDealTimer->Text() : "";
}
