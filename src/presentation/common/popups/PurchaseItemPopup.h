#pragma once
// The confirmation of one store product or daily deal: its picture (a horse with its banner and
// frame), what it gives, and its price on the buy button over the player's gold. A horse the player may
// not buy yet shows, in place of the buy button, the trophies that unlock it; that button opens the
// trophy road (snapped to the unlocking level) and grants nothing. Buying checks the gold: short, the
// store offers a gold pack instead; enough, the store runs the purchase and hides this popup.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}  // namespace framework
namespace presentation {
class KitButton;
}  // namespace presentation
class RewardData;

class PurchaseItemPopup : public framework::ZPopup<PurchaseItemPopupData> {
public:
    const StorePopupContent& Content() const { return _content; }
    static constexpr const char* PopupName = "PurchaseItemPopup";
    static constexpr const char* TutorialPurchaseButtonName = "Btn_Purchase_Item_Popup_Purchase";

    // Made hidden under parent.
    static PurchaseItemPopup* Create(engine::Transform* parent);

    // The price as the buy button shows it: the number and the gold coin, or FREE.
    static std::string PriceText(const StoreItemConfigData& item);
    static std::string ReachTrophyText(int trophyCount);
    // The single reward of a product or daily deal; none for any other kind of item.
    static const RewardData* SingleReward(const StoreItemConfigData& item);

    presentation::KitButton* PurchaseButton() const { return _btnPurchase.get(); }
    presentation::KitButton* ReachTrophyButton() const { return _btnReachTrophy.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    framework::BorderedTextUIComponent* InfoText() const { return _txtPurchaseInfo.get(); }
    framework::BorderedTextUIComponent* ReachTrophyText() const { return _txtReachTrophy.get(); }

    void OnBtnPurchaseClicked();
    void OnBtnReachTrophyClicked();
    void OnBtnCloseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    StorePopupContent _content;
    engine::Ref<framework::BorderedTextUIComponent> _txtPurchaseInfo;
    engine::Ref<framework::BorderedTextUIComponent> _txtPrice;
    engine::Ref<framework::BorderedTextUIComponent> _txtCurrency;
    engine::Ref<framework::BorderedTextUIComponent> _txtReachTrophy;
    engine::Ref<engine::GameObject> _goCurrency;
    engine::Ref<presentation::KitButton> _btnPurchase;
    engine::Ref<presentation::KitButton> _btnReachTrophy;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<engine::GameObject> _card;  // pops in as the popup shows
    engine::UIEvent<>::Id _purchaseListener = 0, _reachListener = 0, _closeListener = 0;
};
