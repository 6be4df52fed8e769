#pragma once
// The host's model. The booster's effect on the board is read anew at every use from the board of the
// derby's current match, so it follows the derby from round to round.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterOverlayModelData.h"

class GameplayBoosterOverlayModel final : public framework::ZModel<GameplayBoosterOverlayModelData> {
public:
    using ZModel::ZModel;

    const std::shared_ptr<const IGameplayBoosterData>& BoosterData() const { return Data->BoosterData; }
    engine::Vec2 GameplayProgressInfoBoosterPosition() const {
        return Data->GameplayProgressInfoBoosterPosition;
    }
    // None before the derby has a match with a board, or before a booster has acted on it.
    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData() const {
        const ::BoardData* board = CurrentBoard();
        return board ? board->BoosterAffectData : nullptr;
    }
    const ::BoardData* CurrentBoard() const {
        if (!Data->NormalModeData)
            return nullptr;
        const auto match = Data->NormalModeData->CurrentMatchData();
        return match ? match->BoardData.get() : nullptr;
    }
};
