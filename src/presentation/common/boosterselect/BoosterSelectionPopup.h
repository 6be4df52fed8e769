#pragma once
// The last step into a derby: the player's boosters as cards in a common and a Diamond section (pick
// one, then play with it), the popup's own heads-up display with the way back, the timed booster
// offer's tile and a carousel of the booster bundles. A player with no booster left is offered the
// gift a quarter of a second after it opens. Playing a card starts the derby: from the lobby the
// derby manager opens the game scene, in the game scene it starts the next derby in place.
//
// Everything inside is built at every show and destroyed at every hide.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/ui/ZPopup.h"
#include "managers/booster/BoosterPopupData.h"
#include "presentation/common/boosterselect/BoosterSelectionPopupHUDController.h"
#include "presentation/common/bundle/StoreMenuBundleBoosterItemController.h"
#include "presentation/lobby/booster/BoosterItemView.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace presentation {
class KitButton;
}
class BoosterBundleItemView;
class BoosterDailyDealOfferUI;
class CarouselComponent;
namespace framework {
class ZScrollRect;
}

class BoosterSelectionPopup : public framework::ZPopup<BoosterSelectionPopupData> {
public:
    static constexpr const char* PopupName = "BoosterSelectionPopup";
    static constexpr float GiftDelay = 0.25f;
    static constexpr float CarouselAnimationDuration = 0.5f;
    static constexpr float BundlePageWidth = 1080;

    static BoosterSelectionPopup* Create(engine::Transform* parent);

    void OnBtnLeftClicked();
    void OnBtnRightClicked();
    void OnHUDBtnBackClicked();
    void OnBoosterItemInitiateDerbyRequested(const std::shared_ptr<BoosterItemData>& booster);

    const std::vector<engine::Ref<BoosterItemView>>& BoosterItems() const {
        return _boosterItemControllerList;
    }
    std::size_t BundleCardCount() const { return _storeMenuBundleBoosterItemControllerList.size(); }
    engine::Transform* CommonBoosterItemContainer() const {
        return _transformCommonBoosterItemContainer.get();
    }
    engine::Transform* DiamondBoosterItemContainer() const {
        return _transformDiamondBoosterItemContainer.get();
    }
    CarouselComponent* Carousel() const { return _carouselComponent.get(); }
    BoosterDailyDealOfferUI* DailyDealOfferUI() const { return _dailyDealOfferUI.get(); }
    BoosterSelectionPopupHUDView* HUDView() const { return _hudView.get(); }
    const BoosterSelectionPopupHUDController& HUDController() const { return _hudController; }
    presentation::KitButton* LeftButton() const { return _btnLeft.get(); }
    presentation::KitButton* RightButton() const { return _btnRight.get(); }
    bool IsLeftShown() const;
    bool IsRightShown() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnPopupShowAnimationFinished() override { InitScroll(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Build();
    void Init();
    void DeInit();
    void InitScroll();
    void RefreshButtons();
    void OnStoreBoosterDailyDealGroupUpdated();
    void OnBoosterItemUnlocked();
    void ShowDailyDeal(bool refreshOnly);
    void HideDailyDeal();
    BoosterItemState StateOf(const BoosterItemData& booster, const BoosterItemData* offered) const;

    engine::Ref<engine::GameObject> _content;
    engine::Ref<presentation::KitButton> _btnRight;
    engine::Ref<presentation::KitButton> _btnLeft;
    engine::Ref<BoosterSelectionPopupHUDView> _hudView;
    engine::Ref<BoosterDailyDealOfferUI> _dailyDealOfferUI;
    engine::Ref<CarouselComponent> _carouselComponent;
    engine::Ref<framework::ZScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _transformCommonBoosterItemContainer;
    engine::Ref<engine::Transform> _transformDiamondBoosterItemContainer;
    engine::Ref<engine::RectTransform> _rtScroll;
    engine::Ref<engine::RectTransform> _rtPanel;
    engine::Ref<engine::RectTransform> _rtRibbon;
    engine::Ref<engine::RectTransform> _rtList;
    engine::Ref<engine::RectTransform> _rtCommonBoosterSection;
    engine::Ref<engine::RectTransform> _rtDiamondBoosterSection;
    BoosterSelectionPopupHUDController _hudController;
    std::vector<engine::Ref<BoosterItemView>> _boosterItemControllerList;
    std::vector<std::unique_ptr<StoreMenuBundleBoosterItemController>>
        _storeMenuBundleBoosterItemControllerList;
    std::vector<framework::ZEventSubscription> _cardRequests;
    framework::ZEventSubscription _offerUpdated;
    framework::ZEventSubscription _boosterUnlocked;
    engine::UIEvent<>::Id _leftListener = 0, _rightListener = 0;
    framework::ZEventSubscription _back;
};
