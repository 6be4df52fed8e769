#pragma once
// One booster product offered on its own, bought for gold or taken for free: the booster (with the
// unlock note while it is still locked), its name, the price on the buy button and, for the timed
// booster offer, the time left. An offer popup follows the heartbeat for its countdown and closes when
// the offer moves on to another booster; a renewal for the same booster keeps it open.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/ui/ZPopup.h"
#include "managers/booster/BoosterPopupData.h"
#include "presentation/common/boosteroffer/BoosterTileArt.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}

class PurchaseBoosterPopup : public framework::ZPopup<PurchaseBoosterPopupData> {
public:
    static constexpr const char* PopupName = "PurchaseBoosterPopup";

    static PurchaseBoosterPopup* Create(engine::Transform* parent);

    // "BUY {count}\n<sprite=0> {price}" for a gold product.
    static std::string PriceText(int boosterCount, int price);
    // The name in capitals, one word a line.
    static std::string BoosterName(const std::string& name);
    // "Ends in " and the time left in hours, minutes and seconds.
    static std::string RemainingText(double remainingSeconds);

    void OnBtnPurchaseClicked();
    void OnBtnCloseClicked();

    presentation::KitButton* PurchaseButton() const { return _btnPurchase.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    std::string PriceLabel() const;
    std::string NameLabel() const;
    std::string RemainingLabel() const;
    bool IsUnlockNoteShown() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RefreshRemaining();
    bool IsOfferProduct() const;

    engine::Ref<presentation::KitButton> _btnPurchase;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<engine::Text> _txtBoosterPurchaseInfo;
    engine::Ref<framework::BorderedTextUIComponent> _txtBoosterOfferRemainingDuration;
    engine::Ref<framework::BorderedTextUIComponent> _txtBoosterPurchasePrice;
    engine::Ref<framework::BorderedTextUIComponent> _txtBooster;
    engine::Ref<engine::GameObject> _goBoosterUnlockContainer;
    engine::Ref<engine::GameObject> _card;
    BoosterTileArt _booster;
    BoosterTileArt _buyBooster;
    engine::UIEvent<>::Id _purchaseListener = 0, _closeListener = 0;
    framework::ZEventSubscription _ticked;
    framework::ZEventSubscription _offerUpdated;
};
