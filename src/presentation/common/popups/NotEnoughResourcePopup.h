#pragma once
// The pack offered when the player lacks gold or slot energy: its picture, what it gives and its price
// on the buy button. Buying goes straight to the store, which checks the gold itself and hides this
// popup with the others.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace presentation {
class KitButton;
}  // namespace presentation

class NotEnoughResourcePopup : public framework::ZPopup<NotEnoughResourcePopupData> {
public:
    static constexpr const char* PopupName = "NotEnoughResourcePopup";

    static NotEnoughResourcePopup* Create(engine::Transform* parent);

    // A gold-priced store product shows the coin after its price, a daily deal only the number.
    static std::string PriceText(const StoreItemConfigData& item);

    presentation::KitButton* PurchaseButton() const { return _btnPurchase.get(); }
    framework::BorderedTextUIComponent* PriceLabel() const { return _txtPrice.get(); }
    framework::BorderedTextUIComponent* InfoText() const { return _txtPurchaseInfo.get(); }

    void OnBtnPurchaseClicked();
    void OnBtnCloseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    engine::Ref<engine::Image> _imgPurchaseInfoContent;
    engine::Ref<framework::BorderedTextUIComponent> _txtPurchaseInfo;
    engine::Ref<framework::BorderedTextUIComponent> _txtPrice;
    engine::Ref<framework::BorderedTextUIComponent> _txtCurrency;
    engine::Ref<engine::GameObject> _goCurrency;
    engine::Ref<presentation::KitButton> _btnPurchase;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<engine::GameObject> _card;  // pops in as the popup shows
    engine::UIEvent<>::Id _purchaseListener = 0, _closeListener = 0;
};
