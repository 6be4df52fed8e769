#pragma once
// The booster page: the player's boosters in a common and a Diamond section, and above the menu bar a
// carousel of the store's booster bundles with a left and a right arrow. A player who owns no booster
// at all is offered the booster gift a quarter of a second after the page is shown (the page is shown
// when the lobby is built, whether or not it is the page in view).
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/booster/BoosterMenuModel.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class ZButton;
}  // namespace framework
class CarouselComponent;

class BoosterMenuView : public framework::ZView<BoosterMenuModel, BoosterMenuModelData> {
public:
    static constexpr float GiftDelay = 0.25f;
    static constexpr float CarouselAnimationDuration = 0.5f;
    // The lobby's menu bar, which the carousel sits on.
    static constexpr float MenuBarHeight = 201.5f;

    struct Widgets {
        framework::ZButton* Right = nullptr;
        framework::ZButton* Left = nullptr;
        CarouselComponent* Carousel = nullptr;
        engine::RectTransform* Scroll = nullptr;
        engine::RectTransform* Background = nullptr;
        engine::Transform* CommonBoosterItemContainer = nullptr;
        engine::Transform* DiamondBoosterItemContainer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    CarouselComponent* Carousel() const { return _carouselComponent.get(); }
    engine::Transform* TransformCommonBoosterItemContainer() const { return _commonContainer.get(); }
    engine::Transform* TransformDiamondBoosterItemContainer() const { return _diamondContainer.get(); }
    framework::ZButton* RightButton() const { return _btnRight.get(); }
    framework::ZButton* LeftButton() const { return _btnLeft.get(); }
    bool IsLeftShown() const;
    bool IsRightShown() const;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshButtons();
    void OnLeftClick();
    void OnRightClick();

    engine::Ref<framework::ZButton> _btnRight;
    engine::Ref<framework::ZButton> _btnLeft;
    engine::Ref<CarouselComponent> _carouselComponent;
    engine::Ref<engine::RectTransform> _rtScroll;
    engine::Ref<engine::RectTransform> _rtBackground;
    engine::Ref<engine::Transform> _commonContainer;
    engine::Ref<engine::Transform> _diamondContainer;
};
