#pragma once
// The race screen's place among the gameplay screen's views. The race strip itself stands in the world,
// where the race cameras film it (its x runs with the race's distances), so this view only marks the
// screen's place and lifetime; its controller builds the strip and takes it down with it.
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/race/GameplayRaceScreenModel.h"

class GameplayRaceScreenView : public PassiveView<GameplayRaceScreenModel, GameplayRaceScreenModelData> {};
