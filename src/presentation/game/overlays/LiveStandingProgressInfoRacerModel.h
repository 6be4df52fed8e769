/*
 * Holds what a marker needs to draw itself, behind a model that forwards to its data. The racer,
 * race and round are set at construction, while the bar position is rewritten as it is measured.
 */
#pragma once
// A racer's marker on the live standings' progress bar: its racer, race and round (fixed for its life)
// and the world position the overlay measured for it on the bar.
#include "engine/core/Math.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"

class LiveStandingProgressInfoRacerModelData : public framework::ZModelData {
public:
    // All arguments may be left out, so readers must expect a null racer, race or round.
    LiveStandingProgressInfoRacerModelData(GameplayRacerDataPtr racer = nullptr,
                                           std::shared_ptr<GameplayRaceData> race = nullptr,
                                           GameplayRoundDataPtr round = nullptr, engine::Vec2 position = {})
        : RacerData(std::move(racer)),
          RaceData(std::move(race)),
          RoundData(std::move(round)),
          SliderHandleRectPosition(position) {}
    engine::Vec2 SetSliderHandleRectPosition(engine::Vec2 position) {
        SliderHandleRectPosition = position;
        return position;
    }
    // The const fixes which object is pointed to, not its contents: the racer's standing can still
    // change.
    const GameplayRacerDataPtr RacerData;
    const std::shared_ptr<GameplayRaceData> RaceData;
    const GameplayRoundDataPtr RoundData;
    // Storing a position moves nothing on screen until the view's RefreshSliderProgress reads it.
    engine::Vec2 SliderHandleRectPosition;
};

class LiveStandingProgressInfoRacerModel : public framework::ZModel<LiveStandingProgressInfoRacerModelData> {
public:
    using ZModel::ZModel;
    // The accessors dereference Data unchecked, so the model needs its data first.
    const GameplayRacerDataPtr& RacerData() const { return Data->RacerData; }
    const std::shared_ptr<GameplayRaceData>& RaceData() const { return Data->RaceData; }
    const GameplayRoundDataPtr& RoundData() const { return Data->RoundData; }
    engine::Vec2 SliderHandleRectPosition() const { return Data->SliderHandleRectPosition; }
    engine::Vec2 SetSliderHandlePosition(engine::Vec2 position) {
        return Data->SetSliderHandleRectPosition(position);
    }
};
