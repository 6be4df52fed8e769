// The registry behind scene objects and the frame passes over it (see World.h).
//
// Index of this file:
//   [SECTION] Objects: creating and counting them
//   [SECTION] Component hooks: awake, enable and disable, whole trees, the frame passes
//   [SECTION] Destroying: deferred and immediate, whole scenes, compaction
//   [SECTION] Routines and delayed invokes
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/core/TreeVersion.h"

namespace engine {

namespace {
// Due times come from float seconds (off by up to half a float step) and frame times are sums of
// deltas, so a due time is met within a small absolute and a float-sized relative margin; otherwise
// a wait of a minute could end one frame late.
bool Reached(double now, double due) {
    // For a due time of 60 the margin is 0.000001 + 0.0000072, so a clock at 59.999992 already
    // counts.
    return now + 1e-6 + std::fabs(due) * 1.2e-7 >= due;
}
}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// [SECTION] Objects: creating and counting them -------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    go->_scene = _activeScene;
    auto t = std::make_unique<Transform>();
    t->_gameObject = go.get();
    // Marked as awoken and started so that no hook is ever due for the transform. It takes slot 0
    // of the component list, which is why the hook loops below start at 1.
    t->_awoken = t->_started = true;
    go->_components.push_back(std::move(t));
    go->_registryIndex = _objects.size();
    GameObject* raw = go.get();
    _objects.push_back(std::move(go));
    TouchTree();
    // Done last, because SetParent needs the transform in place and may switch the new object off
    // under an inactive parent.
    if (parent)
        raw->transform().SetParent(parent, false);
    return raw;
}

std::size_t World::ObjectCount() const {
    // Freed objects leave null slots until Compact runs, so the size of the list would count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](auto& p) { return p != nullptr; }));
}

// [SECTION] Component hooks: awake, enable and disable, whole trees, the frame passes -----------------------

void World::RegisterComponent(Component* c) {
    c->_registryIndex = _components.size();
    _components.push_back(c);
}

// Clears slots instead of erasing them, so a pass that walks the lists by index neither skips nor
// repeats a component. The slot is compared first because the index may not belong to this
// component: CreateObject makes a transform without registering it.
void World::UnregisterComponent(Component* c) {
    if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c)
        _components[c->_registryIndex] = nullptr;
    if (c->_startQueued)
        for (auto& s : _toStart)
            if (s == c)
                s = nullptr;
    _needsCompact = true;
}

// Brings a component as far as its state allows: Awake once in its life, OnEnable on each switch
// to active, and a place in the start queue until Start has run. Awake runs even when the
// component itself is disabled; callers see to it that the object is active.
void World::AwakeAndEnable(Component& c) {
    LifetimeToken token = c.Lifetime();
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        // Awake may have destroyed the component, so the token is asked before c is touched again.
        if (token.expired() || c.IsDestroyRequested())
            return;
    }
    if (c._enabled && !c._enabledCalled && c._gameObject->activeInHierarchy()) {
        // Set before the hook, so that a nested activation from inside OnEnable does not call it a
        // second time.
        c._enabledCalled = true;
        c.OnEnable();
        if (token.expired())
            return;
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _toStart.push_back(&c);
        }
    }
}

// Calls OnDisable only to match an earlier OnEnable, which makes repeated calls harmless. A queued
// Start stays queued and waits in RunStarts until the component is active again.
void World::Disable(Component& c) {
    if (!c._enabledCalled)
        return;
    c._enabledCalled = false;
    c.OnDisable();
}

namespace {
// The root and the objects under it that are active by their own flag, parents first. The root's
// own flag is not asked: it may just have been cleared (SetActive(false)).
void CollectActiveSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        if (child->gameObject().activeSelf())
            CollectActiveSubtree(child->gameObject(), out);
}
// Takes inactive objects as well, parents before children. DestroyNow walks the result backwards
// to free children first.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children())
        CollectSubtree(child->gameObject(), out);
}
}  // namespace

// Lists the subtree and takes lifetime tokens before running any hook, since a hook may destroy,
// move or switch off objects still to come. Activity is therefore asked again for each object and
// before each component.
void World::ActivateTree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectActiveSubtree(root, objects);
    std::vector<LifetimeToken> tokens;
    for (auto* go : objects)
        tokens.push_back(go->Lifetime());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (tokens[i].expired() || !objects[i]->activeInHierarchy())
            continue;
        GameObject* go = objects[i];
        // The size is read again on every turn, so components added by a hook on the same object
        // are reached too.
        for (std::size_t k = 1; k < go->_components.size(); ++k) {
            if (tokens[i].expired() || !go->activeInHierarchy())
                break;
            AwakeAndEnable(*go->_components[k]);
        }
    }
}

// Stops routines and runs OnDisable over the subtree. Delayed invokes are left alone and still
// fire while the object is inactive; they are cancelled only when it is destroyed or by
// CancelInvokesOf.
void World::DeactivateTree(GameObject& root) {
    // The root's own flag is already off when it is the one being switched off: take it regardless.
    std::vector<GameObject*> objects{&root};
    for (Transform* child : root.transform().children())
        CollectActiveSubtree(child->gameObject(), objects);
    std::vector<LifetimeToken> tokens;
    for (auto* go : objects)
        tokens.push_back(go->Lifetime());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (tokens[i].expired())
            continue;
        GameObject* go = objects[i];
        for (std::size_t k = 1; k < go->_components.size(); ++k) {
            Component* c = go->_components[k].get();
            StopRoutinesOf(c);
            Disable(*c);
            // OnDisable may have freed the object, and the loop condition would then read its
            // component list.
            if (tokens[i].expired())
                break;
        }
    }
}

// Runs Start once for each queued component that is active. Components queued by a Start lie
// beyond n and wait for the next call; inactive ones keep their place in the queue.
void World::RunStarts() {
    ++_iterating;
    std::size_t n = _toStart.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _toStart[i];
        if (!c)
            continue;
        if (c->_started) {
            _toStart[i] = nullptr;
            c->_startQueued = false;
            continue;
        }
        if (!c->isActiveAndEnabled())
            continue;
        // The slot and flags are settled before Start runs, so that Start may destroy its own
        // component without leaving a stale entry.
        _toStart[i] = nullptr;
        c->_startQueued = false;
        c->_started = true;
        c->Start();
    }
    --_iterating;
    _toStart.erase(std::remove(_toStart.begin(), _toStart.end(), nullptr), _toStart.end());
}

// Walks by index up to the size at the beginning: a hook may add components, which can move the
// list's storage, and those wait for a later pass. Slots cleared during the pass are null and
// skipped.
void World::RunUpdates() {
    ++_iterating;
    std::size_t n = _components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->WantsUpdate() && c->isActiveAndEnabled())
            c->Update();
    }
    --_iterating;
}

// Uses the same test as RunUpdates, so a component whose WantsUpdate is false gets neither call.
void World::RunLateUpdates() {
    ++_iterating;
    std::size_t n = _components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->WantsUpdate() && c->isActiveAndEnabled())
            c->LateUpdate();
    }
    --_iterating;
}

// [SECTION] Destroying: deferred and immediate, whole scenes, compaction ------------------------------------

void World::RequestDestroy(Object* o) {
    if (o->IsDestroyRequested())
        return;
    // Every object needs its transform in slot 0, so it can only go together with the object.
    if (auto* t = dynamic_cast<Transform*>(o)) {
        Console::Warning("Destroying a transform is not allowed; destroy its object instead: " + t->name());
        return;
    }
    o->MarkDestroyRequested();
    TouchTree();
    _destroyQueue.push_back({o, o->Lifetime()});
}

void World::RunDeferredDestroys() {
    // Destroy hooks may request more destroys. They land in the emptied member queue while the
    // local copy is walked, and the loop goes on until a round adds none.
    while (!_destroyQueue.empty()) {
        std::vector<std::pair<Object*, LifetimeToken>> queue;
        queue.swap(_destroyQueue);
        for (auto& [o, token] : queue) {
            // An earlier entry may have taken this one with it (a child of a destroyed parent).
            if (token.expired())
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    Compact();
}

// Destroys an object and its subtree at once. The pointer must still be alive, as its registry
// index is read to check that the slot really holds it; a call from one of its own hooks ends at
// the _destroying test.
void World::DestroyNow(GameObject* root) {
    if (!root || root->_registryIndex >= _objects.size() || _objects[root->_registryIndex].get() != root)
        return;
    if (root->_destroying)
        return;
    TouchTree();
    // Hooks first (disable, then destroy) for the whole subtree, then free it. A hook may add
    // children to a dying object; those are swept up by the repeated walk.
    std::vector<GameObject*> done;
    for (;;) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        std::vector<GameObject*> fresh;
        for (GameObject* go : subtree)
            if (!go->_destroying)
                fresh.push_back(go);
        if (fresh.empty())
            break;
        // The whole batch is marked before any hook runs, so a hook that destroys a relative in
        // the batch does not start a second teardown.
        for (GameObject* go : fresh) {
            go->_destroying = true;
            go->MarkDestroyRequested();
        }
        // OnDisable runs across the batch before the first OnDestroy, so an OnDestroy hook finds
        // its relatives disabled but not yet freed.
        for (GameObject* go : fresh)
            for (std::size_t k = 1; k < go->_components.size(); ++k) {
                Component* c = go->_components[k].get();
                StopRoutinesOf(c);
                CancelInvokesOf(c);
                Disable(*c);
            }
        for (GameObject* go : fresh)
            for (std::size_t k = 1; k < go->_components.size(); ++k) {
                Component* c = go->_components[k].get();
                // A component that never woke, because its object was never active, gets no
                // OnDestroy.
                if (c->_awoken)
                    c->OnDestroy();
                // OnDestroy may itself have started routines or invokes for the dying component.
                StopRoutinesOf(c);
                CancelInvokesOf(c);
            }
        done.insert(done.end(), fresh.begin(), fresh.end());
    }
    // Unlinked before anything is freed, so that a surviving parent keeps no pointer to a dead
    // child.
    if (Transform* p = root->transform()._parent) {
        auto& siblings = p->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root->transform()), siblings.end());
        root->transform()._parent = nullptr;
    }
    // Collected anew, as the hooks may have added to the subtree or moved objects within it.
    std::vector<GameObject*> all;
    CollectSubtree(*root, all);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->_components) {
            // Tokens expire before the memory goes, so queued destroys, routines and invokes that
            // hold one can tell.
            c->KillLifetime();
            UnregisterComponent(c.get());
        }
        go->KillLifetime();
        // Read before the reset, which frees go.
        std::size_t idx = go->_registryIndex;
        go->transform()._children.clear();
        _objects[idx].reset();
    }
    // Compaction waits for the end of the pass: compacting after every object made mass teardown quadratic.
    _needsCompact = true;
}

// Runs the same steps as DestroyNow for a single component and leaves its object alive. The hooks
// run while the component is still in the object's list; erasing it there is what frees it.
void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    StopRoutinesOf(c);
    CancelInvokesOf(c);
    Disable(*c);
    if (c->_awoken)
        c->OnDestroy();
    StopRoutinesOf(c);
    CancelInvokesOf(c);
    c->KillLifetime();
    UnregisterComponent(c);
    auto& list = go->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
}

void World::DestroyScene(int scene) {
    // Destroy hooks may create objects in the dying scene; sweep until none is left.
    for (;;) {
        // Roots are gathered first because DestroyNow runs hooks that may add to _objects.
        // Children need no entry, as they go with their root.
        std::vector<GameObject*> roots;
        for (auto& go : _objects)
            if (go && !go->_destroying && !go->transform().parent() && go->_scene == scene)
                roots.push_back(go.get());
        if (roots.empty())
            break;
        std::vector<LifetimeToken> tokens;
        for (auto* r : roots)
            tokens.push_back(r->Lifetime());
        // A hook of an earlier root may already have destroyed a later one.
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (!tokens[i].expired())
                DestroyNow(roots[i]);
    }
    Compact();
}

// Objects waiting in the destroy queue still count, because _destroying is set only once
// DestroyNow reaches them.
bool World::HasSceneObjects(int scene) const {
    for (auto& go : _objects)
        if (go && !go->_destroying && go->_scene == scene)
            return true;
    return false;
}

void World::DestroyEverything() {
    // The search begins again after each root, since hooks may have changed the list in between.
    for (;;) {
        GameObject* root = nullptr;
        for (auto& go : _objects)
            if (go && !go->transform().parent()) {
                root = go.get();
                break;
            }
        if (!root)
            break;
        DestroyNow(root);
    }
    // _nextId is not reset with the rest, so a routine id kept from before cannot match a routine
    // started afterwards.
    _destroyQueue.clear();
    _toStart.clear();
    _invokes.clear();
    for (auto& e : _routines)
        e->stopped = true;
    _routines.clear();
    _objects.clear();
    _components.clear();
    _activeScene = 0;
    TouchTree();
}

// Closes the gaps in both registries while keeping creation order. During a pass it returns with
// _needsCompact still set, so a later call does the work.
void World::Compact() {
    if (_iterating > 0 || !_needsCompact)
        return;
    _needsCompact = false;
    std::size_t w = 0;
    for (std::size_t r = 0; r < _objects.size(); ++r)
        if (_objects[r]) {
            // The stored index must follow the move, since destroying and unregistering find their
            // slot by it: in A, null, C, the last entry moves to slot 1 and its index becomes 1.
            _objects[r]->_registryIndex = w;
            if (w != r)
                _objects[w] = std::move(_objects[r]);
            ++w;
        }
    _objects.resize(w);
    w = 0;
    for (std::size_t r = 0; r < _components.size(); ++r)
        if (_components[r]) {
            _components[r]->_registryIndex = w;
            _components[w++] = _components[r];
        }
    _components.resize(w);
}

// [SECTION] Routines and delayed invokes --------------------------------------------------------------------

void World::SweepRoutines() {
    // Frames are freed after they leave the list, so a frame's destructors may start new routines.
    auto mid = std::stable_partition(_routines.begin(), _routines.end(), [](auto& e) { return !e->stopped; });
    std::vector<std::unique_ptr<RoutineEntry>> dead(std::make_move_iterator(mid),
                                                    std::make_move_iterator(_routines.end()));
    _routines.erase(mid, _routines.end());
}

namespace {
// Gives an untyped handle its promise type back. This is valid only for a handle that came from a
// Routine.
Routine::Handle AsRoutine(std::coroutine_handle<> h) {
    return Routine::Handle::from_address(h.address());
}

// Resumes h; when it ends inside a parent, the parent goes on at once.
void ResumeChain(Routine::Handle h) {
    h.resume();
    // If A waits for B and B for C, the end of C resumes B, and if B then ends too, A goes on in
    // the same step.
    while (h.done() && h.promise().parent) {
        h = AsRoutine(h.promise().parent);
        h.resume();
    }
}

// Follows nested waits down to the routine that is really waiting; its wait decides when the whole
// chain moves.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().wait.kind == RoutineWait::Kind::Nested && h.promise().wait.child &&
           !h.promise().wait.child.done())
        h = AsRoutine(h.promise().wait.child);
    return h;
}
}  // namespace

// Starts a routine that lives as long as its owner's token. The object must be active, but the
// component's own enabled flag is not asked.
RoutineId World::StartRoutine(Component* owner, std::function<Routine()> factory, Routine routine) {
    if (!owner || owner->IsDestroyRequested() || !owner->_gameObject->activeInHierarchy()) {
        Console::Warning("A routine cannot start on an inactive or destroyed object: " +
                         (owner ? owner->name() : std::string("(none)")));
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++_nextId;
    e->owner = owner;
    e->token = owner->Lifetime();
    if (factory) {
        // Moved into the entry before it is called, so the coroutine refers to captures that stay
        // at one address for as long as its frame.
        e->factory = std::move(factory);
        e->routine = e->factory();
    } else {
        e->routine = std::move(routine);
    }
    if (e->routine.Done())
        return {};
    RoutineEntry* raw = e.get();
    RoutineId id{raw->id};
    // Listed before the first resume, so that a stop from inside the routine finds it. The raw
    // pointer stays good if nested starts grow the list, since entries live on the heap.
    _routines.push_back(std::move(e));
    // Like a plain call, a routine runs at once up to its first wait.
    ResumeChain(raw->routine.handle());
    if (raw->routine.Done())
        raw->stopped = true;
    return id;
}

// Only marks the entry, because a routine may stop itself while its frame is running;
// SweepRoutines frees it later. Ids begin at 1, so 0 stops nothing.
void World::StopRoutine(RoutineId id) {
    for (auto& e : _routines)
        if (e->id == id.value)
            e->stopped = true;
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& e : _routines)
        if (e->owner == owner)
            e->stopped = true;
}

std::size_t World::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](auto& e) { return !e->stopped; }));
}

// Moves a routine on by at most one wait and tells whether its outermost part has ended. The
// end-of-frame pass serves EndOfFrame waits alone, and the normal pass serves the others.
bool World::StepRoutine(RoutineEntry& e, bool endOfFrame) {
    Routine::Handle h = Innermost(e.routine.handle());
    const RoutineWait& w = h.promise().wait;
    std::int64_t frame = Time::frameCount();
    // Timed and conditional waits never end in the frame they were set, not even a wait of zero
    // seconds.
    bool later = frame > w.setFrame;
    bool ready = false;
    switch (w.kind) {
        case RoutineWait::Kind::Frames:
            // A wait of 2 frames set in frame 100 is over in frame 102.
            ready = !endOfFrame && frame >= w.setFrame + w.frames;
            break;
        case RoutineWait::Kind::Seconds:
            ready = !endOfFrame && later && Reached(Time::time(), w.due);
            break;
        case RoutineWait::Kind::RealSeconds:
            ready = !endOfFrame && later && Reached(Time::unscaledTime(), w.due);
            break;
        case RoutineWait::Kind::EndOfFrame:
            ready = endOfFrame;
            break;
        case RoutineWait::Kind::Until:
            // Without a predicate Until never ends, while While below ends in the next frame.
            ready = !endOfFrame && later && w.predicate && w.predicate();
            break;
        case RoutineWait::Kind::While:
            ready = !endOfFrame && later && !(w.predicate && w.predicate());
            break;
        case RoutineWait::Kind::Nested:
            // Not resumed from here: ResumeChain carries the parent on when the child ends.
            ready = false;
            break;
    }
    if (ready)
        ResumeChain(h);
    return e.routine.Done();
}

void World::RunRoutinesAndInvokes() {
    ++_iterating;
    // Routines started during the pass have already run to their first wait in StartRoutine, so
    // they are left for a later pass.
    std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = _routines[i].get();
        if (e->stopped)
            continue;
        if (e->token.expired()) {
            e->stopped = true;
            continue;
        }
        if (StepRoutine(*e, false))
            e->stopped = true;
    }

    // Delayed invokes that are due, earliest first (ties in the order they were asked for).
    std::vector<std::pair<double, std::uint64_t>> due;
    std::int64_t frame = Time::frameCount();
    for (auto& inv : _invokes)
        if (inv.id && frame > inv.setFrame && Reached(Time::time(), inv.due))
            due.push_back({inv.due, inv.id});
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        // Looked up again by id for each call, since an earlier one may have grown the list or
        // cancelled this entry. A cancelled entry has id 0 and matches nothing.
        for (auto& inv : _invokes) {
            if (inv.id != id)
                continue;
            inv.id = 0;
            if (inv.token.expired())
                break;
            // Moved out because fn may add an invoke, and a growing list would move the function
            // while it runs.
            auto fn = std::move(inv.fn);
            fn();  // may add invokes: do not touch `inv` after this
            break;
        }
    }
    --_iterating;
    // Spent and cancelled entries are erased here, after the loop, so that CancelInvokesOf can be
    // called from inside an invoke.
    _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(), [](auto& i) { return i.id == 0; }),
                   _invokes.end());
    SweepRoutines();
}

void World::RunEndOfFrameRoutines() {
    ++_iterating;
    std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = _routines[i].get();
        if (e->stopped || e->token.expired()) {
            e->stopped = true;
            continue;
        }
        if (StepRoutine(*e, true))
            e->stopped = true;
    }
    --_iterating;
    SweepRoutines();
}

void World::InvokeLater(Component* owner, std::function<void()> fn, float seconds) {
    if (!owner || !fn)
        return;
    InvokeEntry e;
    e.id = ++_nextId;
    e.owner = owner;
    e.token = owner->Lifetime();
    // Counts in Time::time(), not unscaled time; a negative or NaN delay becomes 0 and still waits
    // for a later frame.
    e.due = Time::time() + (seconds > 0 ? seconds : 0);
    e.setFrame = Time::frameCount();
    e.fn = std::move(fn);
    _invokes.push_back(std::move(e));
}

void World::CancelInvokesOf(const Component* owner) {
    for (auto& inv : _invokes)
        if (inv.owner == owner) {
            inv.id = 0;
            // Drops the captures at once, although the entry itself stays until the next sweep of
            // the list.
            inv.fn = nullptr;
        }
}

bool World::HasInvokes(const Component* owner) const {
    for (auto& inv : _invokes)
        if (inv.id && inv.owner == owner)
            return true;
    return false;
}

}  // namespace engine
