/*
 * Builds the popup that follows a purchase and refills it at each showing. Create lays out the
 * card, the sparks, the shared store content, the gold pill and the two buttons, and keeps handles
 * to the parts that change. OnShow then reads the item from the popup's data and from its single
 * reward decides the caption, the picture and which parts are visible. Proceed puts a won horse in
 * use and reports to a running tutorial, Close does neither, and both end in
 * StorePopupLook::HidePopup.
 */
#include "presentation/common/popups/PurchaseSuccessPopup.h"

#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/PurchaseItemPopup.h"
#include "services/assets/KitSprites.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

// Positions on the card count from its middle, so it reaches 590 up and down. The proceed button,
// centred at -462 and 150 tall, ends at -537 and leaves 53 pixels below it.
constexpr float kCardHeight = 1180;

}  // namespace

PurchaseSuccessPopup* PurchaseSuccessPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<PurchaseSuccessPopup>();
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "SUCCESS!");
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    popup->_card = &card->gameObject();
    // Stars bursting round the horse; behind the content so the horse stays in front.
    RectTransform* fireworks = KitFactory::Node("GoFireWorksContainer", card, {0, 130}, {880, 520});
    const engine::Vec2 sparks[] = {{340, 220}, {-300, -180}, {320, -160}, {0, 250}, {-420, 20}, {420, 40}};
    for (const engine::Vec2& at : sparks)
        StorePopupLook::Kit().Icon(KitFactory::Node("Spark", fireworks, at, {90, 90}),
                                   app::KitSprites::IconStar);
    popup->_goFireWorksContainer = &fireworks->gameObject();
    popup->_content = StorePopupLook::BuildContent(card);
    engine::GameObject* pill = nullptr;
    // GoldBalance returns the number's text and hands back the whole pill through the pointer.
    // OnShow needs both: one to write the balance, the other to hide coin and number together.
    popup->_txtCurrency = StorePopupLook::GoldBalance(root, &pill);
    popup->_goCurrency = pill;
    popup->_btnProceed = StorePopupLook::Kit().Button(card, "Btn_Proceed", {0, -462}, {460, 150},
                                                      presentation::KitButtonRole::Go, "CONTINUE");
    // Kept apart from the button so that OnShow can swap the caption for the reward's kind.
    popup->_txtCommonBtn = popup->_btnProceed->caption();
    popup->_btnClose = StorePopupLook::CloseButton(card);
    return popup;
}

std::string PurchaseSuccessPopup::ProceedLabel(RewardType type) {
    switch (type) {
        case RewardType::Currency:
        case RewardType::Energy:
            return "CONTINUE";
        case RewardType::Horse:
            return "USE NOW";
        default:
            return "";
    }
}

void PurchaseSuccessPopup::OnShow() {
    PlayShowPop(_card.get());
    const auto& data = Data();
    // Without an item the card still pops in, but none of its parts are changed.
    if (!data || !data->StoreItemConfigData)
        return;
    const StoreItemConfigData& item = *data->StoreItemConfigData;
    // The object takes the same name that OnBtnProceedClicked reports to the tutorial, so the two
    // must stay equal.
    if (TutorialHelper::IsActive() && _btnProceed)
        _btnProceed->gameObject().SetName(TutorialProceedButtonName);
    const RewardData* reward = PurchaseItemPopup::SingleReward(item);
    const bool tutorial = StorePopupLook::IsStoreTutorialRunning();
    if (_txtCurrency)
        _txtCurrency->SetText(std::to_string(StorePopupLook::GoldBalanceValue()));
    // An item without a single reward leaves caption and content as they are, and the fireworks
    // below go off.
    if (reward) {
        if (const std::string label = ProceedLabel(reward->Type); !label.empty() && _txtCommonBtn)
            _txtCommonBtn->SetText(label);
        StorePopupLook::FillContent(_content, item);
    }
    // In the store tutorial the close button goes away, which leaves proceed as the way on.
    if (_btnClose)
        _btnClose->gameObject().SetActive(!tutorial);
    if (_goFireWorksContainer)
        _goFireWorksContainer->SetActive(reward && reward->Type == RewardType::Horse);
    // The balance matters after a payment in VC; other purchase types and the store tutorial hide
    // it.
    if (_goCurrency)
        _goCurrency->SetActive(item.ProductPurchaseType == ProductPurchaseType::VC && !tutorial);
}

void PurchaseSuccessPopup::OnAddEvents() {
    // Dropping old listeners first keeps a repeated call from registering twice, which would run a
    // handler twice for one tap.
    OnRemoveEvents();
    if (_btnProceed)
        _proceedListener = _btnProceed->onClick().AddListener([this] { OnBtnProceedClicked(); });
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
}

void PurchaseSuccessPopup::OnRemoveEvents() {
    if (_btnProceed && _proceedListener)
        _btnProceed->onClick().RemoveListener(_proceedListener);
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    // Zero means no listener, so a second removal does nothing.
    _proceedListener = _closeListener = 0;
}

void PurchaseSuccessPopup::OnBtnProceedClicked() {
    const auto data = Data();
    const StoreItemConfigData* item = data ? data->StoreItemConfigData.get() : nullptr;
    const RewardData* reward = item ? PurchaseItemPopup::SingleReward(*item) : nullptr;
    // The type tag and the class must both say horse; if either disagrees, the reward takes the
    // plain path with the common button sound.
    const auto* horse =
        reward && reward->Type == RewardType::Horse ? dynamic_cast<const HorseRewardData*>(reward) : nullptr;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (horse) {
        StorePopupLook::PlayButtonFeedback("Lobby_Change_Any_Horse_SfxAudioData");
        if (HorseManager* horses = managers ? managers->Horse() : nullptr)
            horses->ActivateHorse(horse->HorseId);
    } else {
        StorePopupLook::PlayButtonFeedback();
    }
    if (TutorialHelper::IsTutorialActive() && managers) {
        // Analytics hears of daily deals with energy or a horse, while the step action below is
        // sent for whatever item was bought.
        if (item && item->StoreProductType == StoreProductType::DailyDeal && reward &&
            managers->Analytics()) {
            if (reward->Type == RewardType::Energy)
                managers->Analytics()->FTUEEvent(AnalyticEventData("DailyR_Continue_Button"));
            else if (reward->Type == RewardType::Horse)
                managers->Analytics()->FTUEEvent(AnalyticEventData("Use_Now_Touch"));
        }
        if (TutorialManager* tutorial = managers->Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, TutorialProceedButtonName, 0, 1));
    }
    // Comes last, after the horse is activated and the tutorial has been told.
    StorePopupLook::HidePopup(*this);
}

void PurchaseSuccessPopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}
