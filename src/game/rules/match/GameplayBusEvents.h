#pragma once
// What the board rules tell the board presentation. Each message is published once, after the board
// model has changed and (for conclusions) after the game mode has handled it; the presentation replays it
// as an animation and reports the end back through the game mode.
#include <memory>
#include <optional>

#include "framework/core/IEvent.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/SwitchResultData.h"

// A concluded swipe; no result when its target cell lay off the board.
class SwitchGameplayActionEvent final : public framework::IEvent {
public:
    explicit SwitchGameplayActionEvent(std::optional<::SwitchMatchResultData> result = std::nullopt)
        : SwitchMatchResultData(std::move(result)) {}
    const std::optional<::SwitchMatchResultData> SwitchMatchResultData;
};

// The groups of one cascade step.
class AutoMatchGameplayActionEvent final : public framework::IEvent {
public:
    explicit AutoMatchGameplayActionEvent(::AutoMatchResultData result)
        : AutoMatchResultData(std::move(result)) {}
    const ::AutoMatchResultData AutoMatchResultData;
};

// The player's blast booster and its groups.
class BoosterBlastGameplayActionEvent final : public framework::IEvent {
public:
    explicit BoosterBlastGameplayActionEvent(std::shared_ptr<const GameplayBoosterBlastAffectData> affectData)
        : BoosterBlastAffectData(std::move(affectData)) {}
    const std::shared_ptr<const GameplayBoosterBlastAffectData> BoosterBlastAffectData;
};

// The tiles a colour-change booster recoloured, and their new colour.
class BoosterColorChangeGameplayActionEvent final : public framework::IEvent {
public:
    explicit BoosterColorChangeGameplayActionEvent(
        std::shared_ptr<const GameplayBoosterColorChangeAffectData> affectData)
        : BoosterColorChangeAffectData(std::move(affectData)) {}
    const std::shared_ptr<const GameplayBoosterColorChangeAffectData> BoosterColorChangeAffectData;
};

// The settled board had no cascade and no move left and was generated anew.
class RegenerateBoardGameplayEvent final : public framework::IEvent {};
