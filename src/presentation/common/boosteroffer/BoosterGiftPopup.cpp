/*
 * Shows a booster reward and hands it over on one tap. Create builds the card once and leaves the
 * picture and the count blank; OnShow fills them from the popup's data each time it is shown. The
 * tap reads the reward from the data again, passes it to the reward manager and hides the popup.
 */
#include "presentation/common/boosteroffer/BoosterGiftPopup.h"

#include <fmt/format.h>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/reward/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/reward/RewardManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

// Children are placed from the card's centre, so they have 450 units each way: the button at -300,
// 160 high, ends at -380.
constexpr float kCardHeight = 900;
constexpr float kTileSize = 340;

}  // namespace

BoosterGiftPopup* BoosterGiftPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<BoosterGiftPopup>();
    popup->SetName(PopupName);
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "FREE GIFT");
    popup->_card = &card->gameObject();
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    KitFactory::Body(KitFactory::Node("TxtInfo", card, {0, 300}, {780, 80}), "Out of boosters? Take these!",
                     46, engine::Color::FromBytes(70, 46, 30));
    StorePopupLook::Kit().Panel(KitFactory::Node("Well", card, {0, 40}, {440, 400}),
                                presentation::KitPanel::Inset);
    popup->_booster = BoosterTileArt::Build(card, "BoosterItem", {0, 50}, kTileSize);
    // Spans x 45 to 215 and y -145 to -55, so it overlaps the lower right corner of the tile,
    // which ends at x 170 and y -120. It is built after the tile to lie over it.
    RectTransform* count = KitFactory::Node("Count", card, {130, -100}, {170, 90});
    StorePopupLook::Kit().Panel(KitFactory::Stretch("Pill", count), presentation::KitPanel::Counter);
    popup->_txtBoosterItemCount =
        StorePopupLook::Lettering(KitFactory::Stretch("TxtBoosterItemCount", count, 6), 56);
    popup->_btnCollect = StorePopupLook::Kit().Button(card, "Btn_Collect", {0, -300}, {480, 160},
                                                      presentation::KitButtonRole::Go, "COLLECT");
    return popup;
}

void BoosterGiftPopup::OnShow() {
    PlayShowPop(_card.get());
    const auto& data = Data();
    // The conditional yields a temporary shared pointer, which the const reference keeps alive to
    // the end of the method; it is null when any link of the chain is missing.
    const auto& reward =
        data && data->BoosterGiftData ? data->BoosterGiftData->BoosterItemRewardData : nullptr;
    if (!reward)
        return;
    _booster.Paint(reward->BoosterType);
    if (_txtBoosterItemCount)
        _txtBoosterItemCount->SetText(fmt::format("x{0}", reward->BoosterItemCount));
}

void BoosterGiftPopup::OnAddEvents() {
    // Drops an earlier listener first, so adding events twice can't make one tap collect twice.
    OnRemoveEvents();
    if (_btnCollect)
        _collectListener = _btnCollect->onClick().AddListener([this] { OnBtnCollectClicked(); });
}

void BoosterGiftPopup::OnRemoveEvents() {
    if (_btnCollect && _collectListener)
        _btnCollect->onClick().RemoveListener(_collectListener);
    _collectListener = 0;
}

void BoosterGiftPopup::OnBtnCollectClicked() {
    StorePopupLook::PlayButtonFeedback();
    const auto data = Data();
    const auto& reward =
        data && data->BoosterGiftData ? data->BoosterGiftData->BoosterItemRewardData : nullptr;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    // The cast shares the reward object instead of copying it, so a change made through it would
    // show in the popup's data. Without a reward or a manager only the hand-over is skipped; the
    // popup still closes.
    if (reward && managers && managers->Reward())
        managers->Reward()->GiveReward(std::const_pointer_cast<BoosterItemRewardData>(reward), true);
    StorePopupLook::HidePopup(*this);
}

std::string BoosterGiftPopup::CountText() const {
    return _txtBoosterItemCount ? _txtBoosterItemCount->Text() : "";
}
