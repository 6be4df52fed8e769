#pragma once
// What the match screen plays: the derby, whose current board play it animates, and where it reaches
// beyond the board (the game-mode manager it reports to, the haptics) and what it hands its two children.
//
// The game scene fills in the race and the board's outside; everything left empty takes the running
// game's default (the game-mode manager of the game-manager container, the haptics service).
#include <functional>
#include <memory>

#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"
#include "presentation/board/board/BoardModelData.h"
#include "presentation/board/effects/BoardVFXModelData.h"
#include "services/haptics/HapticPreset.h"

class NormalModeManager;

struct MatchServices {
    // The manager the board's completions go to; none outside a derby.
    std::function<NormalModeManager*()> Manager;
    std::function<void(app::HapticPreset)> PlayHaptic;
    // Handed to the board and to the effects as they are made.
    BoardServices Board;
    BoardVFXServices Effects;
};

class MatchModelData final : public framework::ZModelData {
public:
    explicit MatchModelData(NormalModeDataPtr normalModeData, MatchServices services = {})
        : NormalModeData(std::move(normalModeData)), Services(std::move(services)) {}

    const NormalModeDataPtr NormalModeData;
    MatchServices Services;
};
