/*
 * A card is assembled from outside: HorsePageTemplates::BuildHorseItemView makes the objects,
 * gathers their pointers in a Widgets and hands it to SetWidgets as its last step. From then on
 * the view works through its own references to those parts, and the getters below give other code
 * the same parts. What the card shows comes from HorseItemModel, which ZView binds to it, and the
 * protected hooks are the points where the framework base calls in. The card asks for no regular
 * update, so a change has to reach it through a hook or a call such as OnHorseConditionUpdated.
 */
#pragma once
// One horse's card in the horse list: its picture on the frame of its rarity, its rating badge and
// carrot bars, and by its state a glowing "in use" rim (the horse in use), a plain card (owned) or a
// darkened card with the price of today's deal or the trophies that open its purchase (not owned).
// The whole card opens the horse's detail popup.
#include <string>

#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/horse/HorseItemModel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework
class HorseInfoConditionItemUI;
class HorseRatingInfoComponent;

class HorseItemView : public framework::ZView<HorseItemModel, HorseItemModelData> {
public:
    // The pointers start as null, so a part the builder leaves out stays null instead of holding
    // garbage. PurchasePrice and ReachTrophyText are not separate objects on the card: they are
    // the captions inside the Purchase and ReachTrophy buttons.
    struct Widgets {
        HorseInfoConditionItemUI* StaminaInfo = nullptr;
        HorseRatingInfoComponent* RatingInfo = nullptr;
        framework::ZButton* Select = nullptr;
        framework::ZButton* Purchase = nullptr;
        framework::ZButton* ReachTrophy = nullptr;
        framework::BorderedTextUIComponent* PurchasePrice = nullptr;
        framework::BorderedTextUIComponent* ReachTrophyText = nullptr;
        engine::Image* Horse = nullptr;
        engine::Image* HorseItemFrame = nullptr;
        engine::GameObject* SelectedContainer = nullptr;
        engine::GameObject* UnlockedContainer = nullptr;
        engine::GameObject* LockedContainer = nullptr;
        engine::GameObject* ImgLock = nullptr;
        // Two empty places for the one rating badge. The builder makes the badge under
        // RatingInfoCommon, 116 wide, while RatingInfoPurchase is only 84 wide, so a badge moved
        // there has to be fitted to the smaller place.
        engine::RectTransform* RatingInfoCommon = nullptr;
        engine::RectTransform* RatingInfoPurchase = nullptr;
    };
    // Call this once the whole struct is filled, since the parts arrive together and not one by
    // one.
    void SetWidgets(const Widgets& widgets);

    void OnBtnSelectClicked();
    void OnBtnReachTrophyClicked();
    void OnBtnPurchaseClicked();
    // The horse's carrots changed: the bars follow.
    void OnHorseConditionUpdated();

    // These getters lend a raw pointer and pass on no ownership; test the result, as a part that
    // was never supplied comes back as null.
    framework::ZButton* SelectButton() const { return _btnSelect.get(); }
    framework::ZButton* PurchaseButton() const { return _btnPurchase.get(); }
    framework::ZButton* ReachTrophyButton() const { return _btnReachTrophy.get(); }
    framework::BorderedTextUIComponent* PurchasePrice() const { return _txtPurchasePrice.get(); }
    framework::BorderedTextUIComponent* ReachTrophyText() const { return _txtReachTrophy.get(); }
    engine::GameObject* SelectedContainer() const { return _goSelectedContainer.get(); }
    engine::GameObject* UnlockedContainer() const { return _goUnlockedContainer.get(); }
    engine::GameObject* LockedContainer() const { return _goLockedContainer.get(); }
    engine::GameObject* LockPicture() const { return _goImgLock.get(); }
    HorseRatingInfoComponent* RatingInfo() const { return _horseRatingInfo.get(); }
    HorseInfoConditionItemUI* StaminaInfo() const { return _horseStaminaInfoUI.get(); }
    engine::RectTransform* RatingInfoCommon() const { return _transformRatingInfoCommon.get(); }
    engine::RectTransform* RatingInfoPurchase() const { return _transformRatingInfoPurchase.get(); }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshImages();
    void RefreshTexts();
    void RefreshButtons();
    void RefreshStateContainers();
    void RefreshRatingPlace();
    void OpenDetail();

    engine::Ref<HorseInfoConditionItemUI> _horseStaminaInfoUI;
    engine::Ref<HorseRatingInfoComponent> _horseRatingInfo;
    engine::Ref<framework::ZButton> _btnSelect;
    engine::Ref<framework::ZButton> _btnPurchase;
    engine::Ref<framework::ZButton> _btnReachTrophy;
    engine::Ref<framework::BorderedTextUIComponent> _txtPurchasePrice;
    engine::Ref<framework::BorderedTextUIComponent> _txtReachTrophy;
    engine::Ref<engine::Image> _imgHorse;
    engine::Ref<engine::Image> _imgHorseItemFrame;
    engine::Ref<engine::GameObject> _goSelectedContainer;
    engine::Ref<engine::GameObject> _goUnlockedContainer;
    engine::Ref<engine::GameObject> _goLockedContainer;
    engine::Ref<engine::GameObject> _goImgLock;
    engine::Ref<engine::RectTransform> _transformRatingInfoCommon;
    engine::Ref<engine::RectTransform> _transformRatingInfoPurchase;
};
