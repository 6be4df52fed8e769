/*
 * Keeps a growing set of game objects for reuse, tracked in two lists: every copy made, and those
 * handed out. CreatePool fills the first list, GetObject lends a free copy or makes one more, and
 * ReturnObject takes it off the second list and stops its running work. Callers show and hide the
 * copies themselves; the pool only hides a copy when it is made.
 */
#include "framework/ui/ObjectPoolBehaviour.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace framework {

namespace {

// An object marked for destruction counts as gone even while its reference still resolves.
bool Gone(const engine::Ref<engine::GameObject>& ref) {
    return !ref || ref->IsDestroyRequested();
}

std::vector<engine::GameObject*> Live(const std::vector<engine::Ref<engine::GameObject>>& refs) {
    std::vector<engine::GameObject*> out;
    out.reserve(refs.size());
    for (const auto& ref : refs)
        if (!Gone(ref))
            out.push_back(ref.get());
    return out;
}

// Tweens are tied to an object or to one of its components (its transform for the movement shortcuts),
// so every one of them in the tree is asked.
void StopLeftoverWork(engine::GameObject& object) {
    engine::Tweens::Kill(&object);
    for (const auto& component : object.components()) {
        engine::Tweens::Kill(component.get());
        component->StopAllCoroutines();
    }
    // Goes down the whole tree, as children can carry tweens and coroutines of their own.
    for (engine::Transform* child : object.transform().children())
        StopLeftoverWork(child->gameObject());
}

}  // namespace

std::vector<engine::GameObject*> ObjectPoolBehaviour::PooledObjects() const {
    return Live(_pooledObjects);
}

std::vector<engine::GameObject*> ObjectPoolBehaviour::ActivePooledObjects() const {
    return Live(_activePooledObjects);
}

void ObjectPoolBehaviour::CreatePool() {
    _pooledObjects.clear();
    _activePooledObjects.clear();
    const int amount = _data ? _data->amountToPool : 0;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* copy = MakeCopy();
        // A missing or failing factory ends the filling early, leaving a smaller pool.
        if (!copy)
            break;
        _pooledObjects.emplace_back(copy);
    }
    OnCreatePool();
}

engine::GameObject* ObjectPoolBehaviour::GetObject() {
    // Must come first: the loop below uses each reference without a null check.
    Prune();
    for (const auto& ref : _pooledObjects) {
        engine::GameObject* copy = ref.get();
        if (copy->activeInHierarchy())
            continue;
        // Being inactive does not prove a copy free. Copies are lent out inactive, so two calls in
        // a row would otherwise return the same one.
        bool handedOut = std::any_of(_activePooledObjects.begin(), _activePooledObjects.end(),
                                     [copy](const auto& a) { return a.get() == copy; });
        if (handedOut)
            continue;
        _activePooledObjects.emplace_back(copy);
        OnGetObject(copy);
        return copy;
    }
    // With two copies pooled and both lent out, a third is made, stays in the pool for good use
    // later, and is announced through the expanded event after OnGetObject.
    engine::GameObject* copy = MakeCopy();
    if (!copy)
        return nullptr;
    _pooledObjects.emplace_back(copy);
    _activePooledObjects.emplace_back(copy);
    OnGetObject(copy);
    if (_poolExpandedEvent.HasSubscribers())
        _poolExpandedEvent.Raise(this, copy);
    return copy;
}

// Does not hide the copy: while it stays active GetObject passes over it, so the caller has to
// deactivate it before it can be lent again.
void ObjectPoolBehaviour::ReturnObject(engine::GameObject* copy) {
    if (!copy)
        return;
    auto found = std::find_if(_activePooledObjects.begin(), _activePooledObjects.end(),
                              [copy](const auto& a) { return a.get() == copy; });
    if (found != _activePooledObjects.end())
        _activePooledObjects.erase(found);
    // Work is stopped only on objects from this pool; a foreign object is left untouched.
    bool ours = std::any_of(_pooledObjects.begin(), _pooledObjects.end(),
                            [copy](const auto& p) { return p.get() == copy; });
    if (ours)
        StopLeftoverWork(*copy);
}

engine::GameObject* ObjectPoolBehaviour::MakeCopy() {
    if (!_data || !_data->objectToPool)
        return nullptr;
    engine::GameObject* copy = _data->objectToPool();
    // Hidden at once, since GetObject treats an active copy as in use.
    if (copy)
        copy->SetActive(false);
    return copy;
}

void ObjectPoolBehaviour::Prune() {
    std::erase_if(_pooledObjects, Gone);
    std::erase_if(_activePooledObjects, Gone);
}

}  // namespace framework
