#pragma once
// A play scene's tool-tip layer: it hands its node to the tool-tip manager, builds the bubble when the
// manager announces one and destroys it when the manager announces its end. While a bubble is up a
// full-screen hide button lets the player dismiss it early. Its canvases sort on "InfoToolTip".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "managers/tooltip/InfoToolTipComponentData.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine
class InfoToolTipComponent;
class InfoToolTipOverlayContainer;
class ToolTipManager;

class InfoToolTipContainer : public engine::Component {
public:
    struct Parts {
        engine::Canvas* overlayCanvas = nullptr;
        std::vector<engine::Canvas*> canvases;
        InfoToolTipOverlayContainer* overlayContainer = nullptr;
        engine::Button* hideButton = nullptr;
        engine::Transform* toolTipContainer = nullptr;
        engine::Transform* activeToolTipContainer = nullptr;
    };
    void SetParts(const Parts& parts);
    // The layer under parent, as a scene's root builds it.
    static InfoToolTipContainer* Build(engine::Transform* parent);

    void Init();
    void DeInit();

    void OnShowInfoToolTipInfo(ToolTipManager* sender, const InfoToolTipShowEventArgs& e);
    void OnHideInfoToolTipInfo(ToolTipManager* sender, const InfoToolTipHideEventArgs& e);
    void OnBtnHideInfoToolTipClicked();

    InfoToolTipComponent* CurrentInfoToolTip() const { return _currentInfoToolTip.get(); }
    bool IsHideButtonShown() const;
    int ActiveBubbleCount() const;
    engine::Button* HideButton() const { return _btnHideFromOverlay.get(); }
    InfoToolTipOverlayContainer* OverlayContainer() const { return _infoToolTipOverlayContainer.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Canvas> _infoToolTipOverlayCanvas;
    std::vector<engine::Ref<engine::Canvas>> _infoToolTipCanvasList;
    engine::Ref<InfoToolTipOverlayContainer> _infoToolTipOverlayContainer;
    engine::Ref<engine::Button> _btnHideFromOverlay;
    engine::Ref<engine::Transform> _infoToolTipContainer;
    engine::Ref<engine::Transform> _activeInfoToolTipContainer;
    engine::Ref<InfoToolTipComponent> _currentInfoToolTip;
    framework::ZEventSubscription _showSubscription;
    framework::ZEventSubscription _hideSubscription;
    std::uint64_t _hideListener = 0;
};
