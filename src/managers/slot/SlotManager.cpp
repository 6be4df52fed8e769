/*
 * Carries a spin from payment to payout. PrepareSlot charges the energy, derives the horse's form
 * from its conditions, fetches the odds for that form and lets SlotCalculator draw the reels. The
 * payout method turns the reels into a granted reward and returns the amount, which then flows
 * into CurrentSlotData, the analytics event and the session counters. Managers and configuration
 * are looked up at each use, and a missing one skips its own step while the spin goes on. Init has
 * to run first, as it creates the state object.
 */
#include "managers/slot/SlotManager.h"

#include <cmath>
#include <cstdint>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/SlotConfigDataRepository.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/config/reward/RewardData.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "framework/log/ZLogger.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/session/SessionManager.h"
#include "managers/slot/SlotCalculator.h"
#include "managers/tutorial/TutorialHelper.h"

namespace {

SlotConfigDataRepository* Config() {
    return ConfigRepositoryContainer::Instance().SlotConfig();
}

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

// Without a reward manager nothing is granted, yet the caller still gets and records its computed
// amount.
void Grant(RewardDataPtr reward) {
    auto* container = Managers();
    if (RewardManager* rewards = container ? container->Reward() : nullptr)
        rewards->GiveReward(reward, false);
}

}  // namespace

// Each begin builds a new SlotData, so handlers attached to an earlier object's event do not carry
// over. The configuration pointer stored here is taken once and may be null if nothing has loaded
// yet.
void SlotManager::Init() {
    SlotReelData empty;
    empty.SlotReelTypeList.reserve(SlotCalculator::REEL_COUNT);
    empty.SlotResultType = SlotResultType::HorseCondition;
    CurrentSlotData = std::make_shared<SlotData>(std::move(empty), SlotConfigData(), 0);
}

std::shared_ptr<const ::SlotConfigData> SlotManager::SlotConfigData() const {
    auto* config = Config();
    return config ? config->GetSlotConfigData() : nullptr;
}

// Asks for the configuration afresh instead of reading the pointer kept in CurrentSlotData, so one
// that loads after Init still opens the machine.
bool SlotManager::AllowPrepareSlot() const {
    return CurrentSlotData && SlotConfigData();
}

std::shared_ptr<const StatusBasedSlotResultRatioConfigData>
SlotManager::GetStatusBasedSlotResultRatioConfigData(HorseStatusType horseStatusType) const {
    auto* config = Config();
    return config ? config->GetStatusBasedSlotResultRatioConfigData(horseStatusType) : nullptr;
}

std::shared_ptr<const SlotResultValueConfigData> SlotManager::GetSlotResultValueConfigData(
    SlotResultType slotResultType) const {
    auto* config = Config();
    return config ? config->GetSlotResultValueConfigData(slotResultType) : nullptr;
}

std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData>
SlotManager::GetSlotSpentEnergyRewardMultiplierConfigData(int spentEnergyValue) const {
    auto* config = Config();
    return config ? config->GetSlotSpentEnergyRewardMultiplierConfigData(spentEnergyValue) : nullptr;
}

void SlotManager::PrepareSlot(int spentEnergyValue) {
    auto* container = Managers();
    if (!container)
        return;

    // The charge comes before the draw and nothing is read back from it, so the caller has to
    // settle beforehand whether the player can afford the spin.
    if (EnergyManager* energy = container->Energy())
        energy->SpendEnergy(energy->GetEnergyData(EnergyType::Slot), spentEnergyValue);

    HorseManager* horses = container->Horse();
    const auto horse = horses ? horses->ActiveHorseData() : nullptr;
    std::vector<std::shared_ptr<HorseConditionData>> conditions;
    if (horse)
        conditions = horse->HorseConditionDataList;
    // The status calculation takes plain values, so the non-null conditions are copied. The
    // pointer list is kept as well, because the payout reads the conditions through it.
    std::vector<HorseConditionData> conditionValues;
    for (const auto& condition : conditions)
        if (condition)
            conditionValues.push_back(*condition);
    // Without an active horse the list is empty, and the calculator decides which form that means.
    const HorseStatusType form = HorseCalculator::CalculateHorseStatus(conditionValues);

    // With no row for the form the weights are empty, which makes any draw above 0 a losing spin.
    const auto ratios = GetStatusBasedSlotResultRatioConfigData(form);
    SlotReelData reels =
        SlotCalculator::CalculateSlotReelData(ratios ? ratios->ResultRatioDict : SlotResultRatioMap{});

    // The fixed reels replace the drawn ones before the payout, so the prize matches what the
    // player sees. If the tutorial configuration has none, the drawn reels stand.
    if (TutorialHelper::IsPartActive(TutorialPartId::HorseCondition)) {
        auto* tutorial = ConfigRepositoryContainer::Instance().TutorialConfig();
        if (auto fixed = tutorial ? tutorial->GetHorseConditionTutorialSlotReelData() : nullptr)
            reels = *fixed;
    }

    // The payout runs first because the state needs the amount left after the carrot cap. The
    // analytics event reads the state back, so it has to follow UpdateData.
    const int amount = GiveRewardsForCurrentPrepareSlotResult(reels, conditions, spentEnergyValue);
    if (CurrentSlotData) {
        CurrentSlotData->UpdateData(reels, amount);
        SendUseSlotEvent(spentEnergyValue, *CurrentSlotData);
    }

    // The setters take totals, not increments, so the old values are read first: a spin of 3
    // energy moves 4 spins and 10 energy to 5 and 13. Without a session record nothing is counted.
    if (SessionManager* session = container->Session()) {
        if (const auto& data = session->SessionData()) {
            session->SetTotalSlotCount(data->TotalSlotCount + 1);
            session->SetTotalEnergySpentForSlot(data->TotalEnergySpentForSlot + spentEnergyValue);
        }
    }
}

int SlotManager::GiveRewardsForCurrentPrepareSlotResult(
    const SlotReelData& slotReelData, const std::vector<std::shared_ptr<HorseConditionData>>& horseConditions,
    int spentEnergyValue) {
    const auto valueRow = GetSlotResultValueConfigData(slotReelData.SlotResultType);
    const auto multiplierRow = GetSlotSpentEnergyRewardMultiplierConfigData(spentEnergyValue);
    // The product is formed in 64 bits because two large int factors could overflow, which is
    // undefined for signed values; the result is then cut to 32 bits. A value of 50 with a
    // multiplier of 3 pays 150, and a missing row counts as 0.
    const std::int64_t product = static_cast<std::int64_t>(valueRow ? valueRow->Value : 0) *
                                 (multiplierRow ? multiplierRow->RewardMultiplierValue : 0);
    int amount = static_cast<std::int32_t>(product);

    switch (slotReelData.SlotResultType) {
        case SlotResultType::HorseCondition: {
            // The first reel can speak for all three, since a drawn win repeats one symbol. An
            // empty list is treated as carrots.
            const HorseConditionType kind = SlotCalculator::SlotReelTypeConvertToHorseConditionType(
                slotReelData.SlotReelTypeList.empty() ? SlotReelType::Carrot
                                                      : slotReelData.SlotReelTypeList.front());
            for (const auto& condition : horseConditions) {
                if (!condition || condition->Condition != kind)
                    continue;
                // Never pay more carrots than the horse has room for.
                const float room = condition->ValueLimit.Max - static_cast<float>(condition->Value);
                // With a limit of 100 and a value of 90 the room is 10, so a prize of 30 shrinks
                // to 10. Truncation drops a fraction of room, which keeps the payout from passing
                // the limit. At the limit the prize is 0.
                if (room - static_cast<float>(amount) <= 0.0f)
                    amount = static_cast<int>(std::trunc(room));
                // Only the first condition of the kind sets the cap.
                break;
            }
            Grant(std::make_shared<HorseConditionRewardData>(kind, amount));
            break;
        }
        case SlotResultType::Energy:
            Grant(std::make_shared<EnergyRewardData>(EnergyType::Slot, amount));
            break;
        // A loss and a gold win are paid alike; they differ in the value row looked up above.
        case SlotResultType::SoftCurrency:
        case SlotResultType::Lose:
            Grant(std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, amount)));
            break;
    }
    return amount;
}

void SlotManager::SendUseSlotEvent(int spentEnergy, const SlotData& slotData) {
    auto* container = Managers();
    AnalyticsManager* analytics = container ? container->Analytics() : nullptr;
    if (!analytics)
        return;
    analytics->SendUseSlotEvent(AnalyticEventData_UseSlot(
        AnalyticEventName::UseSlot, spentEnergy, slotData.SlotReelData.SlotResultType,
        slotData.SlotRewardValue, slotData.SlotReelData.SlotReelTypeList));
}
