/*
 * Changes energy records in place and hands them to the repository to be saved. The increase,
 * decrease, update and spend calls all meet in ChangeEnergy, which applies the change, saves if
 * asked, logs and then raises the event. Refills take two paths that share RefillStartDate as
 * their clock: a timer tick grants at most one refill per record, while the catch-up at the
 * beginning loops over the intervals missed. Both pull a start date lying in the future back to
 * now before they measure time.
 */
#include "managers/energy/EnergyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/EnergyConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "framework/log/ZLogger.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/timer/TimerManager.h"

using framework::UtcDateTime;
using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "EnergyManager";

// Looked up again at each call instead of being kept, and it may be null, so each use below tests
// it first.
EnergyDataRepository* Repository() {
    return RepositoryContainer::Instance().Energy();
}

std::string TypeText(EnergyType type) {
    return ZExtensions::GetDescriptionFromEnum(type);
}
}  // namespace

std::vector<EnergyManager::EnergyDataPtr> EnergyManager::GetEnergyDataList() const {
    auto* repository = Repository();
    if (!repository)
        return {};
    return repository->GetEnergyDataList();
}

EnergyManager::EnergyDataPtr EnergyManager::GetEnergyData(EnergyType type) const {
    auto* repository = Repository();
    return repository ? repository->GetEnergyData(type) : nullptr;
}

std::shared_ptr<const EnergyConfigData> EnergyManager::GetEnergyConfigData(EnergyType type) const {
    auto* config = ConfigRepositoryContainer::Instance().EnergyConfig();
    return config ? config->GetEnergyConfigData(type) : nullptr;
}

void EnergyManager::Save() const {
    if (auto* repository = Repository())
        repository->Save();
}

// Takes a reference, so callers must rule out a null record first. The log and the event read the
// value back from the record after the change, so they carry the real result: decreasing 3 by 5
// announces 0, while the log still names 5 as the decrease.
void EnergyManager::ChangeEnergy(EnergyData& energyData, Change change, int amount, bool withAnim,
                                 bool save) {
    switch (change) {
        case Change::Increase:
            energyData.IncreaseValue(amount);
            break;
        case Change::Decrease:
            energyData.DecreaseValue(amount);
            break;
        case Change::Update:
            energyData.UpdateValue(amount);
            break;
    }
    // Saving comes before the event, so handlers run when the change has already been handed to
    // the store. With save false the caller must call Save itself, or the change stays in memory.
    if (save)
        Save();
    const std::string type = TypeText(energyData.Type);
    switch (change) {
        case Change::Increase:
            ZLogger::Log(fmt::format("{0}: Increase{1}Energy: EnergyAmount: {2} - IncreaseValue: {3}",
                                     kTypeName, type, energyData.Value, amount),
                         kChannel);
            break;
        case Change::Decrease:
            ZLogger::Log(fmt::format("{0}: Decrease{1}Energy: EnergyAmount: {2} - DecreaseValue: {3}",
                                     kTypeName, type, energyData.Value, amount),
                         kChannel);
            break;
        case Change::Update:
            ZLogger::Log(
                fmt::format("{0}: Update{1}Energy: EnergyAmount: {2}", kTypeName, type, energyData.Value),
                kChannel);
            break;
    }
    ZExtensions::Raise(EnergyUpdatedEvent, this,
                       EnergyUpdatedEventArgs{energyData.Type, energyData.Value, withAnim});
}

void EnergyManager::IncreaseEnergy(const EnergyDataPtr& energyData, int increaseValue, bool withAnim) {
    if (energyData)
        ChangeEnergy(*energyData, Change::Increase, increaseValue, withAnim, true);
}

void EnergyManager::IncreaseEnergy(EnergyType type, int increaseValue, bool withAnim) {
    IncreaseEnergy(GetEnergyData(type), increaseValue, withAnim);
}

void EnergyManager::DecreaseEnergy(const EnergyDataPtr& energyData, int decreaseValue, bool withAnim) {
    if (energyData)
        ChangeEnergy(*energyData, Change::Decrease, decreaseValue, withAnim, true);
}

void EnergyManager::DecreaseEnergy(EnergyType type, int decreaseValue, bool withAnim) {
    DecreaseEnergy(GetEnergyData(type), decreaseValue, withAnim);
}

void EnergyManager::UpdateEnergy(const EnergyDataPtr& energyData, int value, bool withAnim) {
    if (energyData)
        ChangeEnergy(*energyData, Change::Update, value, withAnim, true);
}

void EnergyManager::UpdateEnergy(EnergyType type, int value, bool withAnim) {
    UpdateEnergy(GetEnergyData(type), value, withAnim);
}

// Fullness is judged before the decrease; afterwards the value would be below the maximum and the
// restart would be missed. Below the maximum an interval is already running and keeps its start:
// with a maximum of 5, spending from 5 restarts the clock, spending from 4 does not. Whether there
// is enough to spend is not checked here; AllowSpendEnergy answers that.
void EnergyManager::SpendEnergy(const EnergyDataPtr& energyData, int energyValue) {
    if (!energyData)
        return;
    // The clock restarts in memory and reaches the store with the decrease: one write holds both, so
    // a crash in between cannot leave a spent value under an old clock.
    if (energyData->Config && energyData->Value >= energyData->Config->MaxValue)
        energyData->UpdateRefillStartDate(UtcDateTime::UtcNow());
    DecreaseEnergy(energyData, energyValue, true);
}

void EnergyManager::SpendEnergy(EnergyType type, int energyValue) {
    SpendEnergy(GetEnergyData(type), energyValue);
}

// Moves only the clock: the value stays as it is and no event is raised.
void EnergyManager::UpdateEnergyRefillStartDate(const EnergyDataPtr& energyData, UtcDateTime date) {
    if (!energyData)
        return;
    energyData->UpdateRefillStartDate(date);
    Save();
}

bool EnergyManager::AllowPreapareSlotWithEnergy(const EnergyDataPtr& energyData, int spentEnergy) const {
    return energyData && energyData->Value >= spentEnergy;
}

bool EnergyManager::AllowPreapareSlotWithEnergy(EnergyType type, int spentEnergy) const {
    return AllowPreapareSlotWithEnergy(GetEnergyData(type), spentEnergy);
}

bool EnergyManager::AllowSpendEnergy(EnergyType type, int spendEnergy) const {
    return AllowSpendEnergyEnergy(GetEnergyData(type), spendEnergy);
}

bool EnergyManager::AllowSpendEnergyEnergy(const EnergyDataPtr& energyData, int spendEnergy) const {
    // Widened to 64 bits before the subtraction, so a large negative spendEnergy cannot overflow
    // an int. Spending everything is allowed: 3 - 3 gives 0 and passes, 3 - 4 gives -1 and fails.
    return energyData && std::int64_t{energyData->Value} - spendEnergy >= 0;
}

bool EnergyManager::AllowDecreaseEnergy(EnergyType type) const {
    return AllowDecreaseEnergyEnergy(GetEnergyData(type));
}

bool EnergyManager::AllowDecreaseEnergyEnergy(const EnergyDataPtr& energyData) const {
    return energyData && energyData->Value > 0;
}

bool EnergyManager::AllowIncreaseEnergy(const EnergyDataPtr& energyData) const {
    if (!energyData)
        return false;
    if (energyData->Type == EnergyType::Slot)
        return true;
    return !energyData->IsEnergyFull();
}

bool EnergyManager::AllowIncreaseEnergy(EnergyType type) const {
    return AllowIncreaseEnergy(GetEnergyData(type));
}

bool EnergyManager::AllowEnergyRefillWithTime(const EnergyDataPtr& energyData) const {
    if (!energyData || !energyData->Config)
        return false;
    // A record at or above its maximum is never due, however old its clock. That clock may go
    // stale while the energy is full, because SpendEnergy restarts it on the first spend.
    return energyData->Value < energyData->Config->MaxValue &&
           UtcDateTime::UtcNow() >= energyData->NextFillDate();
}

// Does not test whether the refill is due. Callers ask AllowEnergyRefillWithTime first, as
// OnTimerTicked does; otherwise the refill would come early and the clock could move past now.
void EnergyManager::EnergyRefillWithTime(const EnergyDataPtr& energyData) {
    if (!energyData || !energyData->Config)
        return;
    const auto& config = *energyData->Config;
    // Read before the start date changes, since it becomes the new start. With a 600-second
    // interval begun at 12:00:00, a tick at 12:10:03 sets the start to 12:10:00, so the next
    // refill is due at 12:20:00 and not at 12:20:03.
    const UtcDateTime nextFillDate = energyData->NextFillDate();
    // Summed in 64 bits so that the addition cannot overflow. With a maximum of 5 and a refill of
    // 1, going from 3 gives 4 and moves the clock; going from 4 gives 5 and leaves it, since no
    // further refill is awaited until energy is spent.
    const std::int64_t after = std::int64_t{energyData->Value} + config.RefreshConfig.Value;
    // The clock moves on by exactly one interval, so a late tick loses no time; it is set before the
    // refill is saved so that both land in the same write.
    if (after < config.MaxValue)
        energyData->UpdateRefillStartDate(nextFillDate);
    ChangeEnergy(*energyData, Change::Increase, config.RefreshConfig.Value, true, true);
}

int EnergyManager::RefillDuration(const EnergyData& energyData, const char* operation) const {
    // A missing configuration gives 0 without a log entry; only a configuration with unusable
    // numbers is reported as an error.
    if (!energyData.Config)
        return 0;
    const auto& refresh = energyData.Config->RefreshConfig;
    if (refresh.Duration <= 0 || refresh.Value <= 0) {
        // Such a refill would never end the catch-up; the energy then only changes by spending and rewards.
        ZLogger::Log(
            fmt::format("{0}: {1}: {2} energy has no usable refill (Duration: {3} - Value: {4})", kTypeName,
                        operation, TypeText(energyData.Type), refresh.Duration, refresh.Value),
            kChannel, framework::LogLevel::Error);
        return 0;
    }
    return refresh.Duration;
}

void EnergyManager::CalculateRefilleEnergyWhileOffline(const EnergyDataPtr& energyData) {
    if (!energyData)
        return;
    // A positive duration also proves that Config is set, which the loop below relies on when it
    // reads the refill value without a test.
    const int duration = RefillDuration(*energyData, "CalculateRefilleEnergyWhileOffline");
    if (duration <= 0)
        return;
    // Read once, so the future-date test, the elapsed time and the stored start all use the same
    // moment.
    const UtcDateTime now = UtcDateTime::UtcNow();
    const auto interval = UtcDateTime::Ticks(std::int64_t{duration} * UtcDateTime::TicksPerSecond);
    bool changed = TakeFutureRefillStartAsNow(*energyData, now);
    auto elapsed = now - energyData->RefillStartDate;
    bool refilled = false;
    while (elapsed >= interval) {
        // IncreaseValue has no upper bound, so this test is what ends the refills after a long
        // absence. The time left over is dropped by starting the clock at now.
        if (energyData->IsEnergyFull()) {
            energyData->UpdateRefillStartDate(now);
            changed = true;
            break;
        }
        elapsed -= interval;
        // Saved once below, with the clock, so a crash cannot grant these refills twice.
        ChangeEnergy(*energyData, Change::Increase, energyData->Config->RefreshConfig.Value, false, false);
        refilled = true;
        changed = true;
    }
    // With a 600-second interval and 1500 seconds elapsed, two refills leave 300 seconds. If the
    // energy is still not full, the start becomes 300 seconds before now and the next refill is
    // due in another 300.
    if (refilled) {
        // The part of an interval already served is kept.
        energyData->UpdateRefillStartDate(energyData->IsEnergyFull() ? now : now - elapsed);
    }
    if (changed)
        Save();
}

void EnergyManager::Init() {
    for (const auto& energyData : GetEnergyDataList())
        CalculateRefilleEnergyWhileOffline(energyData);
}

bool EnergyManager::TakeFutureRefillStartAsNow(EnergyData& energyData, UtcDateTime now) {
    // A start after now means the clock was set back since it was saved; waiting for the clock to catch
    // up would stop the refills for as long as it was set back.
    if (energyData.RefillStartDate <= now)
        return false;
    ZLogger::Log(
        fmt::format("{0}: {1} energy's refill started at {2}, later than now ({3}); it starts now", kTypeName,
                    TypeText(energyData.Type), energyData.RefillStartDate.ToIso8601(), now.ToIso8601()),
        kChannel, framework::LogLevel::Warning);
    energyData.UpdateRefillStartDate(now);
    return true;
}

// A longer gap between ticks is made up one refill per tick: the clock advances by a single
// interval each time, so the record stays due until it has caught up or is full.
void EnergyManager::OnTimerTicked(TimerManager* /*sender*/, const framework::ZEventArgs& /*args*/) {
    const UtcDateTime now = UtcDateTime::UtcNow();
    for (const auto& energyData : GetEnergyDataList()) {
        // Saved right here because the refill below may not be due, and then nothing else would
        // write the moved clock.
        if (energyData && TakeFutureRefillStartAsNow(*energyData, now))
            Save();
        if (AllowEnergyRefillWithTime(energyData))
            EnergyRefillWithTime(energyData);
    }
}

void EnergyManager::AddEvents() {
    auto* container = AppManagerContainer::Instance();
    if (!container || !container->Timer())
        return;
    auto& ticked = container->Timer()->TimerManagerTimerTickedEvent;
    // Removing first keeps the handler subscribed once even if AddEvents runs again; a second
    // subscription would run the refill check twice per tick.
    ticked.Remove(this, &EnergyManager::OnTimerTicked);
    ticked.Add(this, &EnergyManager::OnTimerTicked);
}

void EnergyManager::RemoveEvents() {
    auto* container = AppManagerContainer::Instance();
    if (!container || !container->Timer())
        return;
    // The subscription was made with this manager's own pointer, so it has to go before the
    // manager does, or the timer would call into a destroyed object.
    container->Timer()->TimerManagerTimerTickedEvent.Remove(this, &EnergyManager::OnTimerTicked);
}
