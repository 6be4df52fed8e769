#pragma once
// The placement panel: the player's standing as an ordinal ("2nd"); in Elimination rounds its
// background and arrow turn green while the player is inside the qualifying places and red outside.
#include <string>

#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoPlacementView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    void SetParts(engine::Image* background, engine::Image* arrow, framework::BorderedTextUIComponent* text);
    framework::BorderedTextUIComponent* Text() const { return _text.get(); }
    // The look the elimination rules gave: "" outside Elimination rounds, else "safe" or "unsafe".
    const std::string& Look() const { return _look; }
    const std::string& ArrowHex() const { return _arrowHex; }

    void RefreshPlacement();

protected:
    void InitContent() override { RefreshPlacement(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _arrow;
    engine::Ref<framework::BorderedTextUIComponent> _text;
    std::string _look;
    std::string _arrowHex;
    GameplayRacerDataPtr _subscribed;
    framework::ZEventToken _token;
};

using GameplayProgressInfoPlacementController =
    GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                        GameplayProgressInfoSimplePanelModelData,
                                        GameplayProgressInfoPlacementView>;
