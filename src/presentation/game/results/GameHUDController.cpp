/*
 * Creates one counter controller for each counter view, seeds it with a total and passes show,
 * hide and de-init on to it. OnInit reads the totals once; OnShow reads gold and trophies again
 * and gives the models the new values before the counters appear. The count-up is not started
 * there: it waits for the Play methods, which the results call. Gold animations and the coin
 * target go through FirstGoldItem, so they concern a single counter.
 */
#include "presentation/game/results/GameHUDController.h"

#include "engine/core/Console.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"

void GameHUDController::OnInit() {
    GameHUDView* view = View();
    if (!view)
        return;
    IGameSceneContext& context = GameSceneContext::Current();
    // Both numbers of a counter start equal. With 500 gold it is made with 500 and 500, and if the
    // balance is 620 when OnShow runs, only the current value is moved to 620.
    const int gold = context.GoldBalance();
    for (CurrencyHUDItemView* item : view->Views().currencyItems)
        _currency.push_back(ViewFactory::Controller<CurrencyHUDItemController>(
            std::make_shared<CurrencyHUDItemModelData>(
                std::make_shared<CurrencyHUDItemData>(CurrencyType::Gold, gold, gold), false),
            item));
    // Unlike the other totals, energy comes from the managers. It falls back to 0 when the
    // container, the energy manager or the slot record is missing.
    AppManagerContainer* managers = AppManagerContainer::Instance();
    const auto energy =
        managers && managers->Energy() ? managers->Energy()->GetEnergyData(EnergyType::Slot) : nullptr;
    const int slot = energy ? energy->Value : 0;
    for (EnergyHUDItemView* item : view->Views().slotEnergyItems)
        _energy.push_back(ViewFactory::Controller<EnergyHUDItemController>(
            std::make_shared<EnergyHUDItemModelData>(
                std::make_shared<EnergyHUDItemData>(EnergyType::Slot, slot, slot)),
            item));
    const int trophies = context.TotalTrophyCount();
    for (TrophyHUDItemView* item : view->Views().trophyItems)
        _trophies.push_back(ViewFactory::Controller<TrophyHUDItemController>(
            std::make_shared<TrophyHUDItemModelData>(std::make_shared<TrophyHUDItemData>(trophies, trophies),
                                                     false),
            item));
}

void GameHUDController::OnDeInit() {
    for (auto& item : _currency)
        item->DeInit();
    for (auto& item : _energy)
        item->DeInit();
    for (auto& item : _trophies)
        item->DeInit();
}

// The counters take the totals as they are now but still show the ones from before the derby.
void GameHUDController::OnShow() {
    IGameSceneContext& context = GameSceneContext::Current();
    for (auto& item : _currency) {
        // The new value goes in before Show. A counter without a model is still shown, just not
        // updated.
        if (item->Model() && item->Model()->HUDItemData().Type == CurrencyType::Gold)
            item->Model()->UpdateCurrentValue(context.GoldBalance());
        item->Show();
    }
    for (auto& item : _trophies) {
        if (item->Model())
            item->Model()->UpdateCurrentValue(context.TotalTrophyCount());
        item->Show();
    }
}

// The trophy counters go with the gold: none is left listening while the display is away.
void GameHUDController::OnHide() {
    for (auto& item : _currency)
        item->Hide();
    for (auto& item : _trophies)
        item->Hide();
}

// Returns the first counter whose model holds gold. When there is none it logs a warning on each
// call and gives null, which its callers turn into doing nothing.
CurrencyHUDItemController* GameHUDController::FirstGoldItem() const {
    for (const auto& item : _currency)
        if (item->Model() && item->Model()->HUDItemData().Type == CurrencyType::Gold)
            return item.get();
    engine::Console::Warning("GameHUDController: the display has no gold counter");
    return nullptr;
}

// Refreshes all trophy counters, whereas the gold methods below touch only the first gold one.
void GameHUDController::PlayTrophyHudHudItemAnimation() {
    for (auto& item : _trophies)
        item->PlayRefreshAnimation();
}

void GameHUDController::PlayGoldCoinHudRefreshAnimation() {
    if (CurrencyHUDItemController* gold = FirstGoldItem())
        gold->PlayRefreshAnimation();
}

void GameHUDController::PlayGoldCoinHudItemShakeAnimation() {
    if (CurrencyHUDItemController* gold = FirstGoldItem())
        gold->PlayHudItemShakeAnimation();
}

// Without a gold counter the result is the origin, which a caller cannot tell from a real position
// there.
engine::Vec3 GameHUDController::GetGoldCoinHudItemImagePosition() const {
    CurrencyHUDItemController* gold = FirstGoldItem();
    return gold ? gold->GetHudItemImagePosition() : engine::Vec3{0, 0, 0};
}
