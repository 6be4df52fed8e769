/*
 * Keeps a round's time limit in a shared record and takes one interval off it per heartbeat while
 * the limit is active and the race is running. The Allow methods hold the conditions and the
 * matching actions do not repeat them, so a caller must ask first: the actions use TimeData
 * without a null check. Changes to the remaining time are announced through TimeUpdatedEvent,
 * while TimeReachedZeroEvent comes only from the heartbeat.
 */
#include "game/mode/rounds/GameplayTimeModule.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/log/ZLogger.h"

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

void LogModule(const std::string& text) {
    framework::ZLogger::Log(text, "ModuleLog", framework::LogLevel::Log);
}
// Rounding up keeps a running clock from showing 0 early: 2.4 gives 3 and 0.2 still gives 1.
int RoundedUp(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}
}  // namespace

void GameplayTimeModule::OnRegister() {
    // Removing first leaves a single subscription after repeated registration; two would make the
    // time run at double speed.
    _environment.HeartbeatTickedEvent().Remove(this, &GameplayTimeModule::OnHeartbeatTicked);
    _environment.HeartbeatTickedEvent().Add(this, &GameplayTimeModule::OnHeartbeatTicked);
}

void GameplayTimeModule::RemoveEvents() {
    _environment.HeartbeatTickedEvent().Remove(this, &GameplayTimeModule::OnHeartbeatTicked);
}

bool GameplayTimeModule::HasActiveConfig() const {
    return Data->TimeData && Data->TimeData->ConfigData->IsActive;
}

// An expired limit cannot be started. A LastChance limit also needs the round state, so without
// state data it is refused.
bool GameplayTimeModule::AllowActivateTime() const {
    if (!HasActiveConfig() || Data->TimeData->RemainingTime <= kEpsilon)
        return false;
    if (Data->TimeData->TypedConfigData().TimePlayLimitType != TimePlayLimitType::LastChance)
        return true;
    return Data->GameplayRoundStateData && Data->GameplayRoundStateData->State == RoundState::LastChance;
}

void GameplayTimeModule::ActivateTime() {
    Data->TimeData->SetIsActive(true);
    LogModule("[GameplayTimeModule] - ActivateTime: (RemainingTime: " +
              std::to_string(RoundedUp(Data->TimeData->RemainingTime)) + ")");
}

bool GameplayTimeModule::AllowDeactivateTime() const {
    return HasActiveConfig() && Data->TimeData->IsActive;
}

void GameplayTimeModule::DeactivateTime() {
    Data->TimeData->SetIsActive(false);
    LogModule("[GameplayTimeModule] - DeactivateTime: (RemainingTime: " +
              std::to_string(RoundedUp(Data->TimeData->RemainingTime)) + ")");
}

// Time stands still while the race is not active, though the limit keeps its active flag.
bool GameplayTimeModule::AllowDecreaseTime() const {
    return HasActiveConfig() && Data->TimeData->IsActive && Data->TimeData->RemainingTime > kEpsilon &&
           _environment.IsRaceActive();
}

void GameplayTimeModule::DecreaseTime(float value) {
    GameplayPlayLimitTimeData& timeData = *Data->TimeData;
    timeData.SetRemainingTime(timeData.RemainingTime - value);
    const int remaining = RoundedUp(timeData.RemainingTime);
    LogModule("[GameplayTimeModule] - DecreaseTime: (RemainingTime: " + std::to_string(remaining) +
              ") - (DecreasedValue: " + fmt::format("{}", value) + ")");
    framework::ZExtensions::Raise(TimeUpdatedEvent, this, TimeUpdatedEventArgs(remaining));
}

// The active flag is set from the new time, so adding 5 seconds to an expired limit sets it
// running again.
void GameplayTimeModule::IncreaseTime(float value) {
    GameplayPlayLimitTimeData& timeData = *Data->TimeData;
    timeData.SetRemainingTime(timeData.RemainingTime + value);
    const int remaining = RoundedUp(timeData.RemainingTime);
    LogModule("[GameplayTimeModule] - IncreaseTime: (RemainingTime: " + std::to_string(remaining) +
              ") - (Value: " + fmt::format("{}", value) + ")");
    framework::ZExtensions::Raise(TimeUpdatedEvent, this, TimeUpdatedEventArgs(remaining));
    timeData.SetIsActive(timeData.RemainingTime > kEpsilon);
}

// Replaces the remaining time. A value of 0 deactivates the limit without raising
// TimeReachedZeroEvent.
void GameplayTimeModule::UpdateTime(int value) {
    GameplayPlayLimitTimeData& timeData = *Data->TimeData;
    timeData.SetRemainingTime(static_cast<float>(value));
    const int remaining = RoundedUp(timeData.RemainingTime);
    LogModule("[GameplayTimeModule] - UpdateTime: (RemainingTime: " + std::to_string(remaining) + ")");
    framework::ZExtensions::Raise(TimeUpdatedEvent, this, TimeUpdatedEventArgs(remaining));
    timeData.SetIsActive(timeData.RemainingTime > kEpsilon);
}

// A round with no time limit, or one whose configuration is inactive, never counts as out of time.
bool GameplayTimeModule::IsTimeReachedZero() const {
    return HasActiveConfig() && Data->TimeData->RemainingTime <= kEpsilon;
}

// The old record is deactivated before it is let go, as others may still hold it. The new one
// keeps its own flag, and null means no limit.
void GameplayTimeModule::UpdateTimeData(std::shared_ptr<GameplayPlayLimitTimeData> timeData) {
    if (Data->TimeData)
        Data->TimeData->SetIsActive(false);
    Data->TimeData = std::move(timeData);
}

void GameplayTimeModule::OnHeartbeatTicked() {
    if (!AllowDecreaseTime())
        return;
    DecreaseTime(IGameplayModeEnvironment::TIMER_INTERVAL);
    // Raised once per expiry: at zero, AllowDecreaseTime turns the next heartbeat away.
    if (Data->TimeData->RemainingTime <= kEpsilon)
        framework::ZExtensions::Raise(TimeReachedZeroEvent, this, TimeReachedZeroEventArgs{});
}
