#pragma once
// Sits on a popup's animated object and passes on the end of its show animation: the clip event
// "OnPopupShowFinished" at the end of that animation calls OnPopupShowFinished, and the popup that is
// showing hears PopupShowAnimationFinishedEvent.
#include "engine/anim/Animator.h"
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
    // Templates may add the animator before or after the relay, so both are tried.
    void Awake() override { ListenToAnimator(); }
    void Start() override { ListenToAnimator(); }
    bool WantsUpdate() const override { return false; }

private:
    void ListenToAnimator() {
        if (_listening)
            return;
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
            animator->AddEventHandler(
                "OnPopupShowFinished", [this] { OnPopupShowFinished(); }, Lifetime());
            _listening = true;
        }
    }

    ZAnimEvent _popupShowAnimationFinishedEvent;
    bool _listening = false;
};

}  // namespace framework
