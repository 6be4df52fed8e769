#pragma once
// A racer's progress slider: how much of the race distance it has covered, with a marker coloured by its
// standing (gold, silver, bronze in a field of three; green for the player and white for the others in
// larger fields). The player's slider is drawn above the others, and a better standing draws later.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/mvc/ZView.h"
#include "presentation/common/KitBar.h"
#include "presentation/game/results/GameEndRacerProgressInfoModel.h"

class GameEndRacerProgressInfoView
    : public framework::ZView<GameEndRacerProgressInfoModel, GameEndRacerProgressInfoModelData> {
public:
    static constexpr const char* TemplateName = "GameEndRacerProgressInfoView";

    struct Parts {
        presentation::KitBar* slider = nullptr;
        engine::Image* playerRacerInfo = nullptr;
        engine::Image* aiRacerInfo = nullptr;
        // The marker rides the slider's fill end: its rectangle spans the slider's width.
        engine::RectTransform* markerTrack = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Views() const { return _parts; }

    float SliderValue() const { return _value; }

    void UpdateSliderProgressValue();
    void UpdateRacerProgressInfoStanding();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void SetValue(float value);
    void RefreshImages();
    void RefreshTransform();
    void InitTransform();

    Parts _parts;
    float _value = 0;
};
