#pragma once
// Scene objects: a name, an active flag, a transform and components. The world owns every object;
// code holds plain pointers (or Ref<T> where an object may go away first).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

inline constexpr int kPersistentScene = -1;

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or under parent, keeping local placement zero).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() const { return *static_cast<Transform*>(_components.front().get()); }
    // Swaps the transform for a derived kind (rect transforms), keeping the tree and local placement.
    template <class T>
    T* UseTransform();

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // The scene handle this object belongs to (its root's), kPersistentScene when kept across loads.
    int scene() const;

    // Deferred to the end of the frame; children go with their parent.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);

    // Active objects only, first in creation order.
    static GameObject* Find(const std::string& name);
    // The same, optionally also looking at inactive objects.
    static GameObject* Find(const std::string& name, bool includeInactive);
    static std::vector<GameObject*> FindAll(bool includeInactive);
    // Roots of the trees kept across scene loads, in creation order (the reset scene clears them).
    static std::vector<GameObject*> PersistentRoots();
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SetActiveRecursive(bool wasActive);
    void ReplaceTransformRegistration(Component* previous, Component* replacement);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // activeInHierarchy as last worked out, and the activity count it holds for.
    mutable bool _activeKnown = false;
    mutable std::uint64_t _activeKnownAt = 0;
    bool _destroying = false;
    int _scene = 0;
    std::size_t _registryIndex = 0;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_base_of_v<Transform, T>, "use UseTransform for transforms");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    if (auto* existing = dynamic_cast<T*>(&transform()))
        return existing;
    auto fresh = std::make_unique<T>();
    T* raw = fresh.get();
    Transform& old = transform();
    fresh->_gameObject = this;
    fresh->CopyPlacementFrom(old);
    std::unique_ptr<Component> previous = std::move(_components.front());
    _components.front() = std::move(fresh);
    ReplaceTransformRegistration(previous.get(), raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->IsDestroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (!c->IsDestroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform().children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy())
        return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (Transform* child : transform().children()) {
        auto sub = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : FindAll(includeInactive))
        if (T* c = go->GetComponent<T>())
            return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : FindAll(includeInactive))
        for (T* c : go->GetComponents<T>())
            out.push_back(c);
    return out;
}

}  // namespace engine
