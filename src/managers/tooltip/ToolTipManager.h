#pragma once
// Decides when the game's single info tool-tip is shown and hidden: one at a time, hidden by itself
// once its timer has run for the hide duration of frame time, by the host's hide button, when a scene
// change starts and when the manager ends. The host of the current scene draws the bubble and follows
// the two events.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/services/ZTimer.h"
#include "managers/tooltip/InfoToolTipComponentData.h"

class ToolTipManager : public framework::ZManager<> {
public:
    ~ToolTipManager() override;

    using ShowEvent = framework::ZEvent<ToolTipManager*, const InfoToolTipShowEventArgs&>;
    using HideEvent = framework::ZEvent<ToolTipManager*, const InfoToolTipHideEventArgs&>;

    ShowEvent ShowInfoToolTipInfoEvent;
    HideEvent HideInfoToolTipInfoEvent;

    bool AllowShowInfoToolTip() const { return !_isActiveToolTip; }
    // position: the anchor's world position; pivot: the anchor's pivot. False while one is shown.
    bool ShowInfoToolTip(const std::string& infoText, engine::Vec3 position, engine::Vec2 pivot);
    bool AllowHideInfoToolTip() const { return _isActiveToolTip; }
    // False when none is shown.
    bool HideInfoToolTip();

    // Throws std::invalid_argument("InfoToolTipContainer is NULL!") for a missing container.
    void SetContainer(engine::Transform* container);
    void Init() {}
    engine::Transform* Container() const { return _infoToolTipContainer.get(); }
    const std::shared_ptr<framework::ZTimer>& InfoToolTipTimer() const { return _infoToolTipTimer; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override;

    void AddEvents();
    void RemoveEvents();

private:
    std::string TimerId() const;
    void OnTimerStop(framework::ZTimer* timer, float elapsedTime);
    void OnPresentationStateChangeStarted(framework::IZLayer* sender, const framework::ZEventArgs& args);

    engine::Ref<engine::Transform> _infoToolTipContainer;
    std::shared_ptr<framework::ZTimer> _infoToolTipTimer;
    bool _isActiveToolTip = false;
    framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>* _presentationEvent = nullptr;
};
