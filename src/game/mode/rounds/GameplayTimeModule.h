#pragma once
// The player's time limit of one round, counted down on the one-second heartbeat while it is active. A
// limit of the LastChance kind may only be started once the round is in its last chance. The heartbeat
// runs from application start, so the first second after activation is shorter by its phase.
#include <memory>

#include "framework/core/ZModule.h"
#include "game/mode/rounds/PlayLimitEventArgs.h"
#include "game/mode/session/GameplayPlayLimitData.h"
#include "game/mode/session/GameplayStateData.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

class GameplayTimeModuleData final : public framework::ZModuleData {
public:
    GameplayTimeModuleData(std::shared_ptr<GameplayPlayLimitTimeData> timeData,
                           std::shared_ptr<GameplayRoundStateData> gameplayRoundStateData)
        : TimeData(std::move(timeData)), GameplayRoundStateData(std::move(gameplayRoundStateData)) {}
    // None when the round has no time limit.
    std::shared_ptr<GameplayPlayLimitTimeData> TimeData;
    std::shared_ptr<::GameplayRoundStateData> GameplayRoundStateData;
};

class GameplayTimeModule final : public framework::ZModule<GameplayTimeModuleData> {
public:
    GameplayTimeModule(std::shared_ptr<GameplayTimeModuleData> data, IGameplayModeEnvironment& environment)
        : ZModule(std::move(data)), _environment(environment) {}
    ~GameplayTimeModule() override { RemoveEvents(); }

    PlayLimitEvent<TimeUpdatedEventArgs> TimeUpdatedEvent;
    PlayLimitEvent<TimeReachedZeroEventArgs> TimeReachedZeroEvent;

    bool AllowActivateTime() const;
    void ActivateTime();
    bool AllowDeactivateTime() const;
    void DeactivateTime();
    bool AllowDecreaseTime() const;
    void DecreaseTime(float value);
    bool AllowIncreaseTime() const { return HasActiveConfig(); }
    void IncreaseTime(float value);
    bool AllowUpdateTime() const { return HasActiveConfig(); }
    void UpdateTime(int value);
    bool IsTimeReachedZero() const;
    void UpdateTimeData(std::shared_ptr<GameplayPlayLimitTimeData> timeData);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

private:
    bool HasActiveConfig() const;
    void RemoveEvents();
    void OnHeartbeatTicked();

    IGameplayModeEnvironment& _environment;
};
