#pragma once
// The booster selection's own heads-up display: the back button, the player's avatar, gold and
// trophies, the lobby's own items that keep their taps and their update events. The daily-deal widget
// takes the avatar's place while the booster offer shows.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace presentation {
class KitButton;
}
class CurrencyHUDItemController;
class CurrencyHUDItemView;
class ProfileHUDItemController;
class ProfileHUDItemView;
class TrophyHUDItemController;
class TrophyHUDItemView;

class BoosterSelectionPopupHUDView : public engine::Component {
public:
    struct Widgets {
        presentation::KitButton* Back = nullptr;
        ProfileHUDItemView* Profile = nullptr;
        std::vector<CurrencyHUDItemView*> Currency;
        std::vector<TrophyHUDItemView*> Trophy;
    };
    void SetWidgets(const Widgets& widgets);

    framework::ZEvent<BoosterSelectionPopupHUDView*, const framework::ZEventArgs&> BtnBackClickedEvent;

    presentation::KitButton* BackButton() const { return _btnBack.get(); }
    ProfileHUDItemView* ProfileItemView() const { return _profile.get(); }
    const std::vector<engine::Ref<CurrencyHUDItemView>>& CurrencyItemViews() const { return _currency; }
    const std::vector<engine::Ref<TrophyHUDItemView>>& TrophyItemViews() const { return _trophy; }

    void OnBtnBackClicked();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<presentation::KitButton> _btnBack;
    engine::Ref<ProfileHUDItemView> _profile;
    std::vector<engine::Ref<CurrencyHUDItemView>> _currency;
    std::vector<engine::Ref<TrophyHUDItemView>> _trophy;
};

class BoosterSelectionPopupHUDController {
public:
    BoosterSelectionPopupHUDController();
    ~BoosterSelectionPopupHUDController();

    void Init(BoosterSelectionPopupHUDView* view);
    void Show();
    void Hide();
    void DeInit();
    // True: the widget shows, the avatar gives way to it; false: the avatar is back.
    void BoosterDailyDealUIVisibilityUpdated(bool isDailyDealUIVisible);
    bool IsProfileShown() const;

private:
    engine::Ref<BoosterSelectionPopupHUDView> _view;
    std::unique_ptr<ProfileHUDItemController> _profileHUDItemController;
    std::vector<std::unique_ptr<CurrencyHUDItemController>> _currencyHUDItemControllerList;
    std::vector<std::unique_ptr<TrophyHUDItemController>> _trophyHUDItemControllerList;
};
