#pragma once
// Finding and calling event handlers on objects.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace ExecuteEvents {

// Whether the object has an active and enabled component taking handler kind H.
template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy())
        return false;
    for (auto& c : go->components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            return true;
    return false;
}

// The object itself or its nearest parent that takes H; null when none does.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(&t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

// Calls fn on every active and enabled component of the object that takes H, in component order.
// A handler that destroys another one does not get it called.
template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
    if (!go || !go->activeInHierarchy())
        return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        fn(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

// Execute on the first object up the parent chain that takes H; answers that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target)
        Execute<H>(target, fn);
    return target;
}

// Hands a notification on to the objects above: every handler of kind H on every ancestor, from the
// direct parent up to the root, in component order (nested scroll views pass drags up this way).
template <class H, class F>
int ExecuteOnAncestors(GameObject* go, F&& fn) {
    int count = 0;
    if (!go)
        return 0;
    std::vector<Ref<GameObject>> ancestors;
    for (Transform* t = go->transform().parent(); t; t = t->parent())
        ancestors.emplace_back(&t->gameObject());
    for (auto& a : ancestors)
        if (GameObject* g = a.get())
            if (Execute<H>(g, fn))
                ++count;
    return count;
}

}  // namespace ExecuteEvents

}  // namespace engine
