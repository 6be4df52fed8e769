#pragma once
// The registry behind scene objects: owns every object, runs the component hooks, routines and
// delayed invokes, and carries out deferred destroys. The frame loop drives it; game code talks to
// GameObject and Component instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static World& Get();

    // Frame phases, in the order the frame loop calls them.
    void RunStarts();
    void RunUpdates();
    void RunRoutinesAndInvokes();
    void RunLateUpdates();
    void RunDeferredDestroys();
    void RunEndOfFrameRoutines();

    // Destroys every object of one scene at once (scene loads), or of all scenes.
    void DestroyScene(int scene);
    void DestroyEverything();
    // Whether any object (not being destroyed) belongs to the scene.
    bool HasSceneObjects(int scene) const;

    int activeScene() const { return _activeScene; }
    void SetActiveScene(int handle) { _activeScene = handle; }

    std::size_t ObjectCount() const;
    std::size_t RoutineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct RoutineEntry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        LifetimeToken token;
        std::function<Routine()> factory;  // keeps a lambda coroutine's captures alive
        Routine routine;
        bool stopped = false;
    };
    struct InvokeEntry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        LifetimeToken token;
        double due = 0;
        std::int64_t setFrame = 0;
        std::function<void()> fn;
    };

    GameObject* CreateObject(std::string name, Transform* parent);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void ActivateTree(GameObject& root);
    void DeactivateTree(GameObject& root);
    void AwakeAndEnable(Component& c);
    void Disable(Component& c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void RequestDestroy(Object* o);
    void StopRoutinesOf(const Component* owner);
    void CancelInvokesOf(const Component* owner);
    void Compact();
    void SweepRoutines();

    RoutineId StartRoutine(Component* owner, std::function<Routine()> factory, Routine routine);
    void StopRoutine(RoutineId id);
    bool StepRoutine(RoutineEntry& e, bool endOfFrame);
    void InvokeLater(Component* owner, std::function<void()> fn, float seconds);
    bool HasInvokes(const Component* owner) const;

    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null where destroyed
    std::vector<Component*> _components;                // creation order; null where removed
    std::vector<Component*> _toStart;
    std::vector<std::pair<Object*, LifetimeToken>> _destroyQueue;
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<InvokeEntry> _invokes;
    std::uint64_t _nextId = 0;
    int _activeScene = 0;
    int _iterating = 0;  // > 0 while a pass walks the registries; compaction waits
    bool _needsCompact = false;
};

}  // namespace engine
