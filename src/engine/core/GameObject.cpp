/*
 * Connects scene objects to the World that owns them. Creation and destruction are handed to it,
 * Attach registers new components with it, and the searches walk its object list. Activity depends
 * on the whole parent chain, so each object caches its answer against a shared version count. A
 * tree's scene is stored on its root.
 */
#include "engine/core/GameObject.h"

#include "engine/core/TreeVersion.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    // The cached answer holds until the shared count moves, so code that changes activity has to
    // move it, as SetActive does through TouchActivity.
    if (_activeKnownAt == ActivityVersion())
        return _activeKnown;
    const Transform* parent = transform().parent();
    _activeKnown = _activeSelf && (!parent || parent->gameObject().activeInHierarchy());
    _activeKnownAt = ActivityVersion();
    return _activeKnown;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    // Read before the flag changes, to tell whether the effective state really flips.
    bool was = activeInHierarchy();
    _activeSelf = value;
    // Without this the next call would return the cached old answer.
    TouchActivity();
    bool now = activeInHierarchy();
    // Under an inactive parent both answers are false: the flag is stored, but the World has no
    // tree to wake or disable.
    if (was == now)
        return;
    if (now)
        World::Get().ActivateTree(*this);
    else
        World::Get().DeactivateTree(*this);
}

int GameObject::scene() const {
    const Transform* t = &transform();
    while (t->parent())
        t = t->parent();
    return t->gameObject()._scene;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    // Stored before the activity check, which reads the transform from the front of this list.
    _components.push_back(std::move(component));
    World& w = World::Get();
    w.RegisterComponent(raw);
    if (activeInHierarchy())
        w.AwakeAndEnable(*raw);
}

void GameObject::ReplaceTransformRegistration(Component* previous, Component* replacement) {
    auto* oldT = static_cast<Transform*>(previous);
    auto* newT = static_cast<Transform*>(replacement);
    // The swap bypasses Attach and its AwakeAndEnable, so both flags are set by hand.
    newT->_awoken = newT->_started = true;
    newT->_parent = oldT->_parent;
    newT->_children = std::move(oldT->_children);
    oldT->_children.clear();
    // The parent's entry is replaced in place, which keeps the sibling order.
    if (newT->_parent)
        for (auto& c : newT->_parent->_children)
            if (c == oldT)
                c = newT;
    for (Transform* c : newT->_children)
        c->_parent = newT;
    oldT->_parent = nullptr;
    TouchTree();
    newT->MarkDirty();
}

void GameObject::Destroy(GameObject* object) {
    if (object)
        World::Get().RequestDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component)
        World::Get().RequestDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object)
        World::Get().DestroyNow(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    Transform* t = &object->transform();
    while (t->parent())
        t = t->parent();
    // Marking the root keeps the entire tree, even when a child was passed in.
    t->gameObject()._scene = kPersistentScene;
}

GameObject* GameObject::Find(const std::string& name) {
    return Find(name, false);
}

GameObject* GameObject::Find(const std::string& name, bool includeInactive) {
    // Empty slots and objects already asked to be destroyed are skipped.
    for (auto& go : World::Get()._objects)
        if (go && !go->IsDestroyRequested() && go->_name == name &&
            (includeInactive || go->activeInHierarchy()))
            return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::PersistentRoots() {
    std::vector<GameObject*> out;
    for (auto& go : World::Get()._objects)
        if (go && !go->IsDestroyRequested() && !go->transform().parent() && go->_scene == kPersistentScene)
            out.push_back(go.get());
    return out;
}

std::vector<GameObject*> GameObject::FindAll(bool includeInactive) {
    std::vector<GameObject*> out;
    for (auto& go : World::Get()._objects)
        if (go && !go->IsDestroyRequested() && (includeInactive || go->activeInHierarchy()))
            out.push_back(go.get());
    return out;
}

}  // namespace engine
