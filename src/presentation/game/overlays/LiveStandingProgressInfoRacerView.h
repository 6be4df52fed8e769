#pragma once
// A racer's marker on the live standings' progress bar: a coloured pin for the player, a circle for a
// computer racer, coloured by standing in a small field and by the elimination line in an elimination
// round. The player's marker is drawn above all others and the leading computer racer above the rest.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/mvc/ZView.h"
#include "presentation/game/overlays/LiveStandingProgressInfoRacerModel.h"

class LiveStandingProgressInfoRacerView
    : public framework::ZView<LiveStandingProgressInfoRacerModel, LiveStandingProgressInfoRacerModelData> {
public:
    static constexpr const char* TemplateName = "LiveStandingProgressInfoRacerView";

    void SetParts(engine::Slider* slider, engine::Image* playerRacer, engine::Image* aiRacer);
    engine::Image* PlayerRacer() const { return _imgPlayerRacer.get(); }
    engine::Image* AIRacer() const { return _imgAIRacer.get(); }
    engine::Slider* Slider() const { return _sliderProgress.get(); }

    void RefreshSliderProgress();
    void RefreshImages();
    void RefreshTransform();
    // Puts a field's markers in drawing order: the computer racers' from the last standing up, then the
    // player's on top. Placing each as it shows or as its own standing changes can leave others out of
    // place, since every placement moves the markers after it.
    static void OrderSiblings(const std::vector<LiveStandingProgressInfoRacerView*>& markers);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainers();

    engine::Ref<engine::Slider> _sliderProgress;
    engine::Ref<engine::Image> _imgPlayerRacer;
    engine::Ref<engine::Image> _imgAIRacer;
};
