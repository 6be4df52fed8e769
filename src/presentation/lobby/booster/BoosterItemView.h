#pragma once
// A booster of the player's stock as a card: its picture on the colour of its rank in the rank's frame,
// the Diamond tier pips, the number owned, the trophies that unlock it, and the buttons its state
// allows: play with it, buy one and play, buy more, or unlock it at once through the current offer or a
// bundle. The booster page shows the cards without the selected state and without instant play; the
// booster selection popup with both.
//
// The card follows the booster manager while its events are added: a count or an unlock of its booster
// redraws it, a change of the active booster selects or deselects it. Its host sets its state when it
// is made and when the booster offer changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/lobby/booster/BoosterItemHelper.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}
class BoosterItemAnimViewController;
class BoosterItemData;
class StoreItemConfigData;

struct BoosterItemModelData {
    std::shared_ptr<::BoosterItemData> BoosterItemData;
    std::shared_ptr<const StoreItemConfigData> PlayStoreProductConfigData;
    std::shared_ptr<const StoreItemConfigData> AddStoreProductConfigData;
    ::BoosterItemState BoosterItemState = ::BoosterItemState::Normal;
    bool AllowShowSelectedState = false;
    bool AllowInstantPlayWithPurchase = false;
};

class BoosterItemView : public engine::Component {
public:
    static constexpr const char* TemplateName = "BoosterItemView";
    static constexpr float Width = 280;
    static constexpr float Height = 350;

    struct InitiateDerbyRequestedEventArgs {
        std::shared_ptr<::BoosterItemData> BoosterItemData;
    };
    framework::ZEvent<BoosterItemView*, const InitiateDerbyRequestedEventArgs&>
        BoosterItemInitiateDerbyRequestedEvent;

    // The card, of Width x Height with its top left at pos in parent, drawn from the data.
    static BoosterItemView* Create(engine::Transform* parent, engine::Vec2 pos, BoosterItemModelData data);
    // The booster's play and add products from the store's product list (none when missing).
    static BoosterItemModelData MakeModelData(std::shared_ptr<::BoosterItemData> booster,
                                              ::BoosterItemState state, bool allowShowSelectedState,
                                              bool allowInstantPlayWithPurchase);

    const BoosterItemModelData& Data() const { return _data; }
    void SetState(::BoosterItemState state) { _data.BoosterItemState = state; }
    void Refresh();
    const BoosterItemLook& Look() const { return _look; }
    ::BoosterItemAnimViewController* BoosterItemAnimViewController() const { return _anim.get(); }

    void AddEvents();
    void RemoveEvents();

    void OnBtnSelectClicked();
    void OnBtnPlayClicked();
    void OnBtnPlayWithCurrencyClicked();
    void OnBtnAddClicked();
    void OnBtnUnlockNowClicked();

    presentation::KitButton* SelectButton() const { return _btnSelect.get(); }
    presentation::KitButton* PlayButton() const { return _btnPlay.get(); }
    bool IsSelectedShown() const;
    bool IsRaisedForTutorial() const { return _raise.IsRaised(); }
    presentation::KitButton* PlayWithCurrencyButton() const { return _btnPlayWithCurrency.get(); }
    presentation::KitButton* AddButton() const { return _btnAdd.get(); }
    presentation::KitButton* UnlockNowButton() const { return _btnUnlockNow.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Build();
    void PlayWithBooster();
    void AddTutorialEvents();
    int UnlockTrophyCount() const;

    BoosterItemModelData _data;
    BoosterItemLook _look;
    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Image> _imgBooster;
    std::vector<engine::Ref<engine::Image>> _pips;
    engine::Ref<framework::BorderedTextUIComponent> _txtCount;
    engine::Ref<framework::BorderedTextUIComponent> _txtTargetTrophy;
    engine::Ref<framework::BorderedTextUIComponent> _txtPlayPrice;
    engine::Ref<presentation::KitButton> _btnSelect;
    engine::Ref<presentation::KitButton> _btnPlay;
    engine::Ref<engine::GameObject> _goSelected;
    engine::Ref<presentation::KitButton> _btnPlayWithCurrency;
    engine::Ref<presentation::KitButton> _btnAdd;
    engine::Ref<presentation::KitButton> _btnUnlockNow;
    engine::Ref<engine::GameObject> _goUnlocked;
    engine::Ref<engine::GameObject> _goLocked;
    engine::Ref<engine::GameObject> _goUnlockNow;
    engine::Ref<engine::GameObject> _goCount;
    engine::Ref<engine::GameObject> _goUnlockWithTrophy;
    engine::Ref<::BoosterItemAnimViewController> _anim;
    framework::ZEventSubscription _countUpdated;
    framework::ZEventSubscription _unlocked;
    framework::ZEventSubscription _activeUpdated;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
    TutorialRaise _raise;
};
