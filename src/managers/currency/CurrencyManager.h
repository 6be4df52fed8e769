#pragma once
// The player's gold, the game's one currency. Every change goes through here: the saved currency
// collection is written at once, the change is logged, and CurrencyUpdatedEvent tells the gold items of
// the heads-up displays (with whether to animate). A purchase is asked first (AllowBuy...) and then made;
// the buying operations do not check the balance again.
#include <memory>

#include "data/config/economy/CurrencyData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"

struct CurrencyUpdatedEventArgs {
    CurrencyType Type = CurrencyType::Gold;
    // The balance after the change.
    int CurrentValue = 0;
    bool PlayAnimation = false;
};

class CurrencyManager : public framework::ZManager<> {
public:
    using CurrencyUpdatedEventHandler = framework::ZEvent<CurrencyManager*, const CurrencyUpdatedEventArgs&>;

    // The saved gold record, read at every call; none before the player's data has loaded.
    std::shared_ptr<CurrencyData> Gold() const;

    // False for another currency than gold.
    bool AllowBuyWithCurrency(const CurrencyData& currencyData) const;
    bool AllowBuyWithGoldCoin(int amount) const;
    // Gold prices only; any other currency is ignored.
    void BuyWithCurrency(const CurrencyData& currencyData, bool withAnim);
    void BuyWithGoldCoin(int amount, bool withAnim);
    void IncreaseCurrency(const CurrencyData& priceCurrencyData, bool withAnim);
    void DecreaseCurrency(const CurrencyData& priceCurrencyData, bool withAnim);
    void UpdateCurrency(const CurrencyData& priceCurrencyData, bool withAnim);

    // The balance stops at the largest 32-bit value going up and at 0 going down.
    void IncreaseGoldCoin(int increaseValue, bool withAnim);
    void DecreaseGoldCoin(int decreaseValue, bool withAnim);
    // A negative value gives 0.
    void UpdateGoldCoin(int value, bool withAnim);

    CurrencyUpdatedEventHandler CurrencyUpdatedEvent;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents() {}
    void RemoveEvents() {}
};
