#pragma once
// Reports size changes of its object's rectangle (a text that grew with its string, say) to whoever
// follows it. Nothing is raised while nobody listens, or while the component is off.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "framework/core/ZEvent.h"

namespace framework {

struct RectTransformDimensionsChangedEventArgs {};

using ZRectDimensionsChangedEvent =
    ZEvent<engine::Component*, const RectTransformDimensionsChangedEventArgs&>;

class UIBehaviourEventHandler : public engine::Component {
public:
    ZRectDimensionsChangedEvent& RectTransformDimensionsChangeEvent() { return _event; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnRectTransformDimensionsChange();

    ZRectDimensionsChangedEvent _event;
    engine::Signal<>::Id _connection = 0;
};

}  // namespace framework
