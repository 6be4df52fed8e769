#pragma once
// The game scene's pools over its own views: the board's tile view and the four pooled board effects.
// Build makes the container with its twenty pools under `parent`, each filled up front with copies of
// the object templates (the effects tinted per colour); the game screen's controller calls Init on it
// before it builds the other screens.
#include "presentation/board/effects/BoardTileBlastVFXUI.h"
#include "presentation/board/effects/BoardTileMatchVFXUI.h"
#include "presentation/board/effects/BoardTileTrailVFXUI.h"
#include "presentation/board/effects/BoosterTileBlastVFXUI.h"
#include "presentation/board/pools/GamePoolContainer.h"
#include "presentation/board/tiles/BoardTileView.h"

using GamePoolContainer =
    GamePoolContainerOf<presentation::BoardTileView, BoardTileMatchVFXUI, BoardTileTrailVFXUI,
                        BoardTileBlastVFXUI, BoosterTileBlastVFXUI>;

struct GameScenePools {
    // Copies made up front; every pool grows past these when a blast asks for more.
    static constexpr int kBoardTiles = 81;
    static constexpr int kMatchVFX = 12;
    static constexpr int kTrailsPerColor = 10;
    static constexpr int kBlastsPerColor = 10;
    static constexpr int kBoosterBlastsPerColor = 6;

    static GamePoolContainer* Build(engine::Transform* parent);
};
