/*
 * Forwards a component's requests to its game object or to the World, which keeps the routines and
 * delayed calls under the component's pointer. That pointer is how they are later stopped or
 * cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}
const std::string& Component::name() const {
    return _gameObject->name();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _awoken && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (_enabled == value)
        return;
    // The flag is stored even when the object is inactive or the component has not awoken; in that
    // case the World is not called.
    _enabled = value;
    if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken)
        return;
    if (value)
        World::Get().AwakeAndEnable(*this);
    else
        World::Get().Disable(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(this, nullptr, std::move(routine));
}
RoutineId Component::StartCoroutine(std::function<Routine()> factory) {
    // Passes the factory with an empty routine, where the overload above passes a routine and no
    // factory.
    return World::Get().StartRoutine(this, std::move(factory), Routine{});
}
void Component::StopCoroutine(RoutineId id) {
    World::Get().StopRoutine(id);
}
void Component::StopAllCoroutines() {
    World::Get().StopRoutinesOf(this);
}
void Component::Invoke(std::function<void()> fn, float seconds) {
    World::Get().InvokeLater(this, std::move(fn), seconds);
}
void Component::CancelInvoke() {
    World::Get().CancelInvokesOf(this);
}
bool Component::IsInvoking() const {
    return World::Get().HasInvokes(this);
}

}  // namespace engine
