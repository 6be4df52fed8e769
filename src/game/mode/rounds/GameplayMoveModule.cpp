/*
 * Changes the remaining move count in the shared move data, logs each change and then raises an
 * event with the result. The three changing methods dereference MoveData unchecked, so callers
 * must ask the matching Allow method first, as the play limit module does for decreases and
 * increases.
 */
#include "game/mode/rounds/GameplayMoveModule.h"

#include <algorithm>
#include <string>

#include "framework/log/ZLogger.h"

namespace {
void LogModule(const std::string& text) {
    framework::ZLogger::Log(text, "ModuleLog", framework::LogLevel::Log);
}
}  // namespace

void GameplayMoveModule::DecreaseMove(int value) {
    GameplayPlayLimitMoveData& moveData = *Data->MoveData;
    const int before = moveData.MoveCount;
    moveData.SetMoveCount(before - value);
    if (moveData.MoveCount <= 0) {
        // Clamped before the event goes out, so its handlers do not read a negative count.
        moveData.SetMoveCount(0);
        framework::ZExtensions::Raise(MoveReachedZeroEvent, this, MoveReachedZeroEventArgs{});
    }
    // Moves really taken, not asked for: with 2 left and a value of 5 this is 2, and at zero it is
    // 0.
    const int taken = std::max(0, std::min(before, value));
    LogModule("[GameplayMoveModule] - DecreaseMove: (MoveCount: " + std::to_string(moveData.MoveCount) +
              ") - (DecreasedValue: " + std::to_string(taken) + ")");
    framework::ZExtensions::Raise(MoveDecreasedEvent, this,
                                  MoveDecreasedEventArgs(moveData.MoveCount, taken));
}

void GameplayMoveModule::IncreaseMove(int value) {
    GameplayPlayLimitMoveData& moveData = *Data->MoveData;
    moveData.SetMoveCount(moveData.MoveCount + value);
    LogModule("[GameplayMoveModule] - IncreaseMove: (MoveCount: " + std::to_string(moveData.MoveCount) +
              ") - (Value: " + std::to_string(value) + ")");
    framework::ZExtensions::Raise(MoveIncreasedEvent, this,
                                  MoveIncreasedEventArgs(moveData.MoveCount, value));
}

void GameplayMoveModule::UpdateMove(int value) {
    GameplayPlayLimitMoveData& moveData = *Data->MoveData;
    moveData.SetMoveCount(value);
    LogModule("[GameplayMoveModule] - UpdateMove: (MoveCount: " + std::to_string(moveData.MoveCount) +
              ") - (Value: " + std::to_string(value) + ")");
    // A set count is told as an increase, with the new total as its value.
    framework::ZExtensions::Raise(MoveIncreasedEvent, this,
                                  MoveIncreasedEventArgs(moveData.MoveCount, value));
}

bool GameplayMoveModule::IsMoveReachedZero() const {
    return Data->MoveData && Data->MoveData->MoveCount <= 0;
}
