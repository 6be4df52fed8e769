#pragma once
// Sits on a popup's animated object and passes on the end of its show animation: the animation's last
// event calls OnPopupShowFinished, and the popup that is showing hears PopupShowAnimationFinishedEvent.
#include "engine/core/Component.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace framework {

class ZPopupAnimEventHandler : public engine::Component {
public:
    using ZAnimEvent = ZEvent<engine::Component*, const ZEventArgs&>;

    ZAnimEvent& PopupShowAnimationFinishedEvent() { return _popupShowAnimationFinishedEvent; }

    // Raised straight on the event: nothing is logged when no popup listens.
    void OnPopupShowFinished() {
        if (_popupShowAnimationFinishedEvent.HasSubscribers())
            _popupShowAnimationFinishedEvent.Raise(this, ZEventArgs{});
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    ZAnimEvent _popupShowAnimationFinishedEvent;
};

}  // namespace framework
