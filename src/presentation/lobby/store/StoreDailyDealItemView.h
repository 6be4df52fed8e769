#pragma once
// A daily-deal card: one slot of the store's horse daily-deal group, a gold pack, an energy pack or a
// horse, sold for gold or free, once per group. It shows the price (or FREE), the purchased mark once
// bought, and for a horse the player may not buy yet the trophies that unlock it in place of the buy
// button. A free deal is claimed at once; a gold deal opens the purchase popup (so does the trophy
// button of a locked horse: the popup then offers only the way to the trophy road).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "managers/tutorial/TutorialEventArgs.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}  // namespace framework
namespace presentation {
class KitButton;
}  // namespace presentation
class StoreDailyDealItemData;
class HorseItemData;
class HorseRatingInfoComponent;

class StoreDailyDealItemView : public engine::Component {
public:
    static constexpr const char* TemplateName = "StoreDailyDealItemView";
    static constexpr const char* TutorialFreeRewardButtonName = "Btn_Store_Daily_Free_Item";
    static constexpr const char* TutorialHorseItemButtonName = "Btn_Store_Daily_Horse_Item";

    struct Cell {
        engine::GameObject* Root = nullptr;
        engine::Image* Picture = nullptr;
        framework::BorderedTextUIComponent* Amount = nullptr;
    };
    struct Widgets {
        Cell Currency, Energy, Horse;
        engine::Image* HorseFrame = nullptr;
        HorseRatingInfoComponent* Rating = nullptr;
        framework::BorderedTextUIComponent* ReachTrophy = nullptr;
        presentation::KitButton* ReachTrophyButton = nullptr;
        engine::GameObject* PurchasedContainer = nullptr;
        framework::BorderedTextUIComponent* Price = nullptr;
        framework::BorderedTextUIComponent* Free = nullptr;
        presentation::KitButton* Purchase = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { _widgets = widgets; }

    void Init(std::shared_ptr<StoreDailyDealItemData> slot);
    void DeInit();
    // Redraws what a purchase or a trophy change may alter: price, cells and purchased state.
    void Refresh();
    // The store's purchase success, relayed by the page: only this card's own product redraws it.
    void OnPurchaseSuccess(const std::string& productId);
    void OnBtnPurchaseClicked();
    void OnBtnReachTrophyClicked();
    // A step of the store lessons pointing at this card lifts it over the tutorial's dim; any step's end
    // puts it back.
    void OnTutorialStepStart(const TutorialStepStartEventArgs& e);
    void OnTutorialStepComplete();
    bool IsRaised() const { return _raise.IsRaised(); }

    const std::shared_ptr<StoreDailyDealItemData>& Slot() const { return _slot; }
    const Widgets& Parts() const { return _widgets; }
    bool IsPurchasable() const;

    static std::string PriceText(int price);
    static std::string CurrencyAmountText(int amount);
    static std::string EnergyAmountText(int amount);
    static std::string ReachTrophyText(int trophyCount);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void DrawCells();
    void DrawPurchaseState();
    void OpenPurchase(bool withSound);
    std::shared_ptr<HorseItemData> Horse() const;
    const std::string* HorseId() const;

    Widgets _widgets;
    std::shared_ptr<StoreDailyDealItemData> _slot;
    engine::UIEvent<>::Id _purchaseListener = 0, _reachListener = 0;
    framework::ZEventSubscription _trophyUpdated;
    framework::ZEventSubscription _stepStarted, _stepCompleted;
    TutorialRaise _raise;
};
