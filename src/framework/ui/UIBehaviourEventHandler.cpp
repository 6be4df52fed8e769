/*
 * While enabled, listens to its rectangle's size signal and passes each one on as an event with
 * this component as the sender.
 */
#include "framework/ui/UIBehaviourEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"

namespace framework {

void UIBehaviourEventHandler::OnEnable() {
    auto* rect = gameObject().UseTransform<engine::RectTransform>();
    engine::LifetimeToken alive = Lifetime();
    _connection = rect->dimensionsChanged().Connect([this, alive] {
        if (!alive.expired())
            OnRectTransformDimensionsChange();
    });
}

void UIBehaviourEventHandler::OnDisable() {
    if (_connection)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
            rect->dimensionsChanged().Disconnect(_connection);
    // Zero means not connected, so disabling twice disconnects only once, and enabling stores a
    // new id.
    _connection = 0;
}

void UIBehaviourEventHandler::OnRectTransformDimensionsChange() {
    if (_event.HasSubscribers())
        ZExtensions::Raise(_event, this, RectTransformDimensionsChangedEventArgs{});
}

}  // namespace framework
