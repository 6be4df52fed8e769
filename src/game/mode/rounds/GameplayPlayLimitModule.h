#pragma once
// A round's play limits: its move module and its time module, whose events it passes on to the round
// processor. It also starts the time limit of the tutorial's derby, which has no countdown, when the
// tutorial's derby-start step begins.
#include <memory>
#include <vector>

#include "framework/core/ZModule.h"
#include "game/mode/rounds/GameplayMoveModule.h"
#include "game/mode/rounds/GameplayTimeModule.h"
#include "game/mode/session/GameplayPlayLimitData.h"
#include "game/mode/session/GameplayStateData.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

class GameplayPlayLimitModuleData final : public framework::ZModuleData {
public:
    GameplayPlayLimitModuleData(std::vector<GameplayPlayLimitDataPtr> playLimitDataList,
                                std::shared_ptr<GameplayRoundStateData> gameplayRoundStateData)
        : PlayLimitDataList(std::move(playLimitDataList)),
          GameplayRoundStateData(std::move(gameplayRoundStateData)) {}

    std::vector<GameplayPlayLimitDataPtr> PlayLimitDataList;
    std::shared_ptr<::GameplayRoundStateData> GameplayRoundStateData;

    // The first limit of that kind when it is a T; none otherwise.
    template <class T>
    std::shared_ptr<T> GetGameplayPlayLimitData(PlayLimitType type) const {
        for (const auto& limit : PlayLimitDataList)
            if (limit && limit->Type() == type)
                return std::dynamic_pointer_cast<T>(limit);
        return nullptr;
    }
};

class GameplayPlayLimitModule final : public framework::ZModule<GameplayPlayLimitModuleData> {
public:
    GameplayPlayLimitModule(std::shared_ptr<GameplayPlayLimitModuleData> data,
                            IGameplayModeEnvironment& environment)
        : ZModule(std::move(data)), _environment(environment) {}
    ~GameplayPlayLimitModule() override;

    PlayLimitEvent<MoveIncreasedEventArgs> MoveIncreasedEvent;
    PlayLimitEvent<MoveDecreasedEventArgs> MoveDecreasedEvent;
    PlayLimitEvent<MoveReachedZeroEventArgs> MoveReachedZeroEvent;
    PlayLimitEvent<TimeUpdatedEventArgs> TimeUpdatedEvent;
    PlayLimitEvent<TimeReachedZeroEventArgs> TimeReachedZeroEvent;
    bool IsAllModulesReady = false;

    // Always false for a kind the round has no limit of.
    bool IsPlayLimitReached(PlayLimitType type) const;
    // Each writes a refusal line when its module does not allow it (no such limit, or a time limit that
    // may not start yet).
    void DecreaseMove(int value);
    void IncreaseMove(int value);
    void ActivateTime();
    void DeactivateTime();
    void UpdatePlayLimitDataList(std::vector<GameplayPlayLimitDataPtr> playLimitDataList);

    template <class T>
    std::shared_ptr<T> GetGameplayPlayLimitData(PlayLimitType type) const {
        return Data->GetGameplayPlayLimitData<T>(type);
    }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    void RemoveEvents();
    void OnMoveIncreased(void* sender, const MoveIncreasedEventArgs& args);
    void OnMoveDecreased(void* sender, const MoveDecreasedEventArgs& args);
    void OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args);
    void OnTimeUpdated(void* sender, const TimeUpdatedEventArgs& args);
    void OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args);
    void OnTutorialDerbyStartStepStarted();

    IGameplayModeEnvironment& _environment;
    std::unique_ptr<GameplayMoveModule> _moveModule;
    std::unique_ptr<GameplayTimeModule> _timeModule;
};
