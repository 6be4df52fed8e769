#pragma once
// Components give scene objects behaviour. The frame loop calls the hooks in this order over a
// component's life: Awake (when added to an active object, or when the object first becomes active),
// OnEnable, Start (before its first Update), Update and LateUpdate each frame while enabled and active,
// OnDisable, OnDestroy.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineId.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines tied to this component. A factory is kept alive as long as its routine, so a capturing
    // lambda coroutine is safe here.
    RoutineId StartCoroutine(Routine routine);
    RoutineId StartCoroutine(std::function<Routine()> factory);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls fn once `seconds` of scaled time from now; never after this component is destroyed.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Hooks the frame loop skips when a class leaves them alone (keeps empty components cheap).
    virtual bool WantsUpdate() const { return true; }

private:
    friend class World;
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _startQueued = false;    // in the world's list of components waiting for their Start
    std::size_t _registryIndex = 0;
};

}  // namespace engine
