#pragma once
// The first step into a derby: the active horse (name, picture, rating, class and carrots), what the
// derby asks of it (its mode unlocked by trophies, an allowed class, carrots for the cost), the rewards
// by standing and the carrot cost, both times the multiplier once that feature is unlocked. A start
// button opens the booster selection above this popup, which stays open beneath it; the other buttons
// lead to the horse page to feed or change the horse.
//
// Four facts decide what shows, read anew at every refresh: M the multiplier feature is active, D the
// derby's mode is active, C the horse's class is allowed, S the horse has the carrots for the cost at
// the current multiplier. The multiplier group (M) and the plain group (not M) each hold a reward row
// and a normal-stamina and a low-stamina start row.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/ui/ZPopup.h"
#include "managers/derby/PlayLevelPopupData.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitBar;
class KitButton;
}  // namespace presentation

class PlayLevelPopup : public framework::ZPopup<PlayLevelPopupData> {
public:
    static constexpr const char* PopupName = "PlayLevelPopup";
    static constexpr int RewardSlots = 3;

    struct Gates {
        bool multiplier = false;  // M
        bool derbyMode = false;   // D
        bool horseClass = false;  // C
        bool stamina = false;     // S
    };

    // Made hidden under parent (a popup host's pool), named for the popup manager.
    static PlayLevelPopup* Create(engine::Transform* parent);

    Gates CurrentGates() const { return _gates; }

    void OnHideFromOverlayButtonClicked();
    void OnGetReadyBtnClicked();
    void OnStartBtnClicked();
    void OnChangeHorseBtnClicked();
    void OnBtnStaminaClicked();
    void OnBtnChangeMultiplierClicked();

    // What the tests and the tutorial read.
    const std::vector<engine::Ref<engine::GameObject>>& LowClassContainers() const { return _goLowClass; }
    engine::GameObject* GameModeUnlockInfoContainer() const { return _goGameModeUnlockInfo.get(); }
    engine::GameObject* MultiplierRewardContainer() const { return _goMultiplierReward.get(); }
    engine::GameObject* MultiplierNormalStaminaContainer() const { return _goMultiplierNormal.get(); }
    engine::GameObject* MultiplierLowStaminaContainer() const { return _goMultiplierLow.get(); }
    engine::GameObject* NonMultiplierRewardContainer() const { return _goNonMultiplierReward.get(); }
    engine::GameObject* NonMultiplierNormalStaminaContainer() const { return _goNonMultiplierNormal.get(); }
    engine::GameObject* NonMultiplierLowStaminaContainer() const { return _goNonMultiplierLow.get(); }
    presentation::KitButton* ChangeHorseButton() const { return _btnChangeHorse.get(); }
    presentation::KitButton* ChangeMultiplierButton() const { return _btnChangeMultiplier.get(); }
    presentation::KitButton* MultiplierNormalStartButton() const { return _btnMultiplierNormalStart.get(); }
    presentation::KitButton* NonMultiplierNormalStartButton() const {
        return _btnNonMultiplierNormalStart.get();
    }
    presentation::KitButton* MultiplierLowStartButton() const { return _btnMultiplierLowStart.get(); }
    presentation::KitButton* NonMultiplierLowStartButton() const { return _btnNonMultiplierLowStart.get(); }
    presentation::KitButton* MultiplierGetReadyButton() const { return _btnMultiplierGetReady.get(); }
    presentation::KitButton* NonMultiplierGetReadyButton() const { return _btnNonMultiplierGetReady.get(); }
    presentation::KitButton* CloseButton() const { return _btnHideFromOverlay.get(); }
    std::string MultiplierText() const;
    std::string StaminaText() const;
    std::string HorseNameText() const;
    std::string YouHaveTrophyText() const;
    std::string ReachTrophyText() const;
    framework::BorderedTextUIComponent* YouHaveTrophyLettering() const { return _txtYouHaveTrophy.get(); }
    framework::BorderedTextUIComponent* ReachTrophyLettering() const { return _txtReachTrophy.get(); }
    std::string RequiredClassText() const;
    // The four cost texts, in field order: multiplier normal, multiplier low, plain normal, plain low.
    std::vector<std::string> CostTexts() const;
    std::vector<std::string> MultiplierRewardTexts() const;
    std::vector<std::string> NonMultiplierRewardTexts() const;
    bool RewardContainersRaised() const;

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Build();
    void Init();
    void RefreshComponents();
    void RefreshTexts();
    void RefreshButtons();
    void RefreshContainers();
    void LayOutRequirementRow();
    void ReadGates();
    void RaiseRewardContainers(bool raise);

    Gates _gates;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Image> _imgHorse;
    engine::Ref<engine::Image> _imgHorseFrame;
    engine::Ref<presentation::KitBar> _carrotBar;
    engine::Ref<framework::BorderedTextUIComponent> _txtStamina;
    engine::Ref<framework::BorderedTextUIComponent> _txtHorseName;
    engine::Ref<framework::BorderedTextUIComponent> _txtRating;
    engine::Ref<engine::Image> _imgRating;
    engine::Ref<engine::Image> _imgClass;
    engine::Ref<framework::BorderedTextUIComponent> _txtTitle;
    std::vector<engine::Ref<framework::BorderedTextUIComponent>> _txtNonMultiplierRewards;
    std::vector<engine::Ref<framework::BorderedTextUIComponent>> _txtMultiplierRewards;
    engine::Ref<framework::BorderedTextUIComponent> _txtMultiplier;
    std::vector<engine::Ref<framework::BorderedTextUIComponent>> _txtRequiredClass;
    engine::Ref<framework::BorderedTextUIComponent> _txtYouHaveTrophy;
    engine::Ref<framework::BorderedTextUIComponent> _txtReachTrophy;
    std::vector<engine::Ref<framework::BorderedTextUIComponent>> _txtCosts;

    engine::Ref<presentation::KitButton> _btnStamina;
    engine::Ref<presentation::KitButton> _btnHideFromOverlay;
    engine::Ref<presentation::KitButton> _btnChangeHorse;
    engine::Ref<presentation::KitButton> _btnChangeMultiplier;
    engine::Ref<presentation::KitButton> _btnMultiplierLowStart;
    engine::Ref<presentation::KitButton> _btnMultiplierNormalStart;
    engine::Ref<presentation::KitButton> _btnMultiplierGetReady;
    engine::Ref<presentation::KitButton> _btnNonMultiplierLowStart;
    engine::Ref<presentation::KitButton> _btnNonMultiplierNormalStart;
    engine::Ref<presentation::KitButton> _btnNonMultiplierGetReady;

    std::vector<engine::Ref<engine::GameObject>> _goLowClass;
    engine::Ref<engine::GameObject> _goGameModeUnlockInfo;
    engine::Ref<engine::GameObject> _goMultiplierReward;
    engine::Ref<engine::GameObject> _goMultiplierNormal;
    engine::Ref<engine::GameObject> _goMultiplierLow;
    engine::Ref<engine::GameObject> _goNonMultiplierReward;
    engine::Ref<engine::GameObject> _goNonMultiplierNormal;
    engine::Ref<engine::GameObject> _goNonMultiplierLow;
    engine::Ref<engine::RectTransform> _staminaToolTipPoint;

    std::vector<std::pair<presentation::KitButton*, engine::UIEvent<>::Id>> _listeners;
    framework::ZEventSubscription _horseConditionUpdated;
    framework::ZEventSubscription _multiplierUpdated;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
    TutorialRaise _raisedRewards[2];
};
