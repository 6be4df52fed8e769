#pragma once
// The player's move limit of one round. It does not look at the limit's configured activity: a move limit
// counts down and reaches zero whatever that flag says.
#include <memory>

#include "framework/core/ZModule.h"
#include "game/mode/rounds/PlayLimitEventArgs.h"
#include "game/mode/session/GameplayPlayLimitData.h"

class GameplayMoveModuleData final : public framework::ZModuleData {
public:
    explicit GameplayMoveModuleData(std::shared_ptr<GameplayPlayLimitMoveData> moveData)
        : MoveData(std::move(moveData)) {}
    // None when the round has no move limit.
    std::shared_ptr<GameplayPlayLimitMoveData> MoveData;
};

class GameplayMoveModule final : public framework::ZModule<GameplayMoveModuleData> {
public:
    explicit GameplayMoveModule(std::shared_ptr<GameplayMoveModuleData> data) : ZModule(std::move(data)) {}

    PlayLimitEvent<MoveIncreasedEventArgs> MoveIncreasedEvent;
    PlayLimitEvent<MoveDecreasedEventArgs> MoveDecreasedEvent;
    PlayLimitEvent<MoveReachedZeroEventArgs> MoveReachedZeroEvent;

    bool AllowIncreaseMove() const { return Data->MoveData != nullptr; }
    bool AllowDecreaseMove() const { return Data->MoveData != nullptr; }
    bool AllowUpdateMove() const { return Data->MoveData != nullptr; }

    // Reaching zero is told before the decrease, so the result overlay is on its way before the count
    // display moves. A decrease at zero tells zero again and reports no move taken.
    void DecreaseMove(int value);
    void IncreaseMove(int value);
    void UpdateMove(int value);
    bool IsMoveReachedZero() const;
    void UpdateMoveData(std::shared_ptr<GameplayPlayLimitMoveData> moveData) {
        Data->MoveData = std::move(moveData);
    }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};
