/*
 * Changes the player's gold and announces the result. The methods taking a CurrencyData filter on
 * the gold type and pass the bare amount to the gold coin methods, which do the work. Those share
 * one sequence: fetch the record, change it, save the repository, log, then raise
 * CurrencyUpdatedEvent with the balance read back from the record. Record and repository are
 * looked up at each call, so no copy of the balance is kept here that could go stale.
 */
#include "managers/currency/CurrencyManager.h"

#include <fmt/format.h>

#include "data/save/RepositoryContainer.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "CurrencyManager";

// May be null, which Gold() turns into an empty pointer. A method that got a record from Gold()
// therefore uses Repository() again without a second check.
CurrencyDataRepository* Repository() {
    return RepositoryContainer::Instance().Currency();
}
}  // namespace

std::shared_ptr<CurrencyData> CurrencyManager::Gold() const {
    auto* repository = Repository();
    return repository ? repository->GetCurrencyData(CurrencyType::Gold) : nullptr;
}

bool CurrencyManager::AllowBuyWithCurrency(const CurrencyData& currencyData) const {
    if (currencyData.Type != CurrencyType::Gold)
        return false;
    return AllowBuyWithGoldCoin(currencyData.Value);
}

bool CurrencyManager::AllowBuyWithGoldCoin(int amount) const {
    auto gold = Gold();
    // A missing record counts as unable to pay. An exact match is enough: a balance of 100 allows
    // a price of 100 but not 101.
    return gold && gold->Value >= amount;
}

void CurrencyManager::BuyWithCurrency(const CurrencyData& currencyData, bool withAnim) {
    if (currencyData.Type == CurrencyType::Gold)
        DecreaseGoldCoin(currencyData.Value, withAnim);
}

void CurrencyManager::BuyWithGoldCoin(int amount, bool withAnim) {
    DecreaseGoldCoin(amount, withAnim);
}

void CurrencyManager::IncreaseCurrency(const CurrencyData& priceCurrencyData, bool withAnim) {
    if (priceCurrencyData.Type == CurrencyType::Gold)
        IncreaseGoldCoin(priceCurrencyData.Value, withAnim);
}

void CurrencyManager::DecreaseCurrency(const CurrencyData& priceCurrencyData, bool withAnim) {
    if (priceCurrencyData.Type == CurrencyType::Gold)
        DecreaseGoldCoin(priceCurrencyData.Value, withAnim);
}

void CurrencyManager::UpdateCurrency(const CurrencyData& priceCurrencyData, bool withAnim) {
    if (priceCurrencyData.Type == CurrencyType::Gold)
        UpdateGoldCoin(priceCurrencyData.Value, withAnim);
}

void CurrencyManager::IncreaseGoldCoin(int increaseValue, bool withAnim) {
    auto gold = Gold();
    // This check comes before any side effect, so without a record nothing is saved and no
    // listener is told of a change.
    if (!gold) {
        framework::ZLogger::Log(fmt::format("{0}: IncreaseGoldCoin: No gold record", kTypeName), kChannel,
                                framework::LogLevel::Error);
        return;
    }
    // CurrencyData stops at the 32-bit end instead of wrapping to a negative balance.
    gold->IncreaseValue(increaseValue);
    // Saved before the event goes out, so listeners run when the new balance has already been
    // handed to the repository.
    Repository()->Save();
    // Logs the balance after the change beside the requested step; at the upper limit the balance
    // may have grown by less than that step.
    framework::ZLogger::Log(fmt::format("{0}: IncreaseGoldCoin: GoldCoinAmount: {1} - IncreaseValue: {2}",
                                        kTypeName, gold->Value, increaseValue),
                            kChannel);
    framework::ZExtensions::Raise(CurrencyUpdatedEvent, this,
                                  CurrencyUpdatedEventArgs{CurrencyType::Gold, gold->Value, withAnim});
}

void CurrencyManager::DecreaseGoldCoin(int decreaseValue, bool withAnim) {
    auto gold = Gold();
    if (!gold) {
        framework::ZLogger::Log(fmt::format("{0}: DecreaseGoldCoin: No gold record", kTypeName), kChannel,
                                framework::LogLevel::Error);
        return;
    }
    gold->DecreaseValue(decreaseValue);
    Repository()->Save();
    framework::ZLogger::Log(fmt::format("{0}: DecreaseGoldCoin: GoldCoinAmount: {1} - DecreaseValue: {2}",
                                        kTypeName, gold->Value, decreaseValue),
                            kChannel);
    // Raised even when the balance was already 0 and did not move; listeners get the resulting
    // balance, not the difference.
    framework::ZExtensions::Raise(CurrencyUpdatedEvent, this,
                                  CurrencyUpdatedEventArgs{CurrencyType::Gold, gold->Value, withAnim});
}

void CurrencyManager::UpdateGoldCoin(int value, bool withAnim) {
    auto gold = Gold();
    if (!gold) {
        framework::ZLogger::Log(fmt::format("{0}: UpdateGoldCoin: No gold record", kTypeName), kChannel,
                                framework::LogLevel::Error);
        return;
    }
    // The value is the new balance itself, not a step: 50 on a balance of 200 leaves 50.
    gold->UpdateValue(value);
    Repository()->Save();
    framework::ZLogger::Log(fmt::format("{0}: UpdateGoldCoin: GoldCoinAmount: {1}", kTypeName, gold->Value),
                            kChannel);
    // Sends the value read back from the record rather than the argument, because the record may
    // have adjusted it.
    framework::ZExtensions::Raise(CurrencyUpdatedEvent, this,
                                  CurrencyUpdatedEventArgs{CurrencyType::Gold, gold->Value, withAnim});
}
