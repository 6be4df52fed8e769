#pragma once
// A plain inner panel of the progress panel: an icon and one line that follows the round (moves left,
// "N Min N Sec " left, "ROUND n/C", the player's placing, the elimination line), or, for the mini race
// track, a bar filled by the player's share of the race.
#include <string>

#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitBar.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoSimplePanelView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    void SetParts(framework::BorderedTextUIComponent* text, presentation::KitBar* bar);
    framework::BorderedTextUIComponent* Text() const { return _text.get(); }
    // The line it shows now.
    std::string CurrentText() const;

protected:
    void InitContent() override { RefreshContent(); }
    void Update() override { RefreshContent(); }
    bool WantsUpdate() const override { return true; }

private:
    void RefreshContent();
    engine::Ref<framework::BorderedTextUIComponent> _text;
    engine::Ref<presentation::KitBar> _bar;
};

using GameplayProgressInfoSimplePanelController =
    GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                        GameplayProgressInfoSimplePanelModelData,
                                        GameplayProgressInfoSimplePanelView>;
