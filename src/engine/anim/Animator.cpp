// Index of this file:
//   [SECTION] Float properties and paths
//   [SECTION] Controller and binding
//   [SECTION] Playing states
//   [SECTION] Parameters, layers and state info
//   [SECTION] Rebinding and event handlers
//   [SECTION] The frame step: advancing, events, transitions, the pose
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// [SECTION] Float properties and paths ----------------------------------------------------------------------
namespace {

// The getter returns false when the part has no such float, and BindingFor then leaves the track
// unbound.
struct FloatProperty {
    Animator::FloatGetter get;
    Animator::FloatSetter set;
};

// One registry serves all animators. It is built on the first call, so registrations made during
// static initialisation find it ready.
std::map<std::string, FloatProperty>& FloatProperties() {
    static std::map<std::string, FloatProperty> m;
    return m;
}

constexpr double kEntryBias = 1e-7;  // events at the very time a state is entered still fire

// Descends one child name at a time and gives null once a name is not found. An empty path yields
// the root itself, and empty parts are skipped, so "A//B" leads to the same place as "A/B".
Transform* FindPath(Transform& root, const std::string& path) {
    Transform* t = &root;
    std::size_t start = 0;
    while (t && start < path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty())
            t = t->Find(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return t;
}

}  // namespace

// [SECTION] Controller and binding --------------------------------------------------------------------------
bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, which is all the game asks of it.
    std::uint32_t h = 2166136261u;
    // Reading the bytes as unsigned keeps characters above 127 from being sign-extended, which
    // would change the hash between platforms.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The result may be negative, so its sign cannot be used to mark a missing state.
    return static_cast<int>(h);
}

void Animator::RegisterFloatProperty(const std::string& name, FloatGetter get, FloatSetter set) {
    FloatProperties()[name] = {std::move(get), std::move(set)};
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The track indices are keyed by the old controller's clips and cannot outlive it. Unlike
    // Rebind, this writes no rest pose back, so the pose on show at the next binding becomes the
    // new rest.
    _bindings.clear();
    _trackBindings.clear();
    _bound = false;
    ResetLayers();
}

void Animator::ResetLayers() {
    _layers.clear();
    _params.clear();
    if (!_controller)
        return;
    // All layers are created before any is entered, because Enter indexes into _layers. The first
    // state of a layer is its entry state, and a layer without states is not entered.
    for (auto& l : _controller->layers()) {
        LayerState s;
        s.weight = l.defaultWeight;
        _layers.push_back(s);
    }
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (!_controller->layers()[i].states.empty())
            Enter(static_cast<int>(i), 0, 0);
    // Values are stored in the controller's parameter order, so an index from Param fits both
    // lists.
    for (auto& p : _controller->parameters())
        _params.push_back(p.defaultValue);
}

void Animator::EnsureBound() {
    // Binding waits for the frame step, so rest values are read from the object as it stands then,
    // and happens once until the controller changes or Rebind is called.
    if (!_bound && _controller)
        Bind();
}

void Animator::Bind() {
    _bound = true;
    for (auto& layer : _controller->layers())
        for (auto& state : layer.states) {
            // States that share a clip share one index list, so the clip is bound once.
            if (!state.clip || _trackBindings.count(state.clip.get()))
                continue;
            // The list runs parallel to the clip's tracks, with -1 for a track that could not be
            // bound. A clip whose second part is missing might give {0, -1, 1}, and ApplyPose
            // passes over the middle track.
            std::vector<int> indices;
            for (auto& track : state.clip->tracks())
                indices.push_back(BindingFor(track));
            _trackBindings[state.clip.get()] = std::move(indices);
        }
}

int Animator::BindingFor(const AnimationTrack& track) {
    Transform* part = FindPath(transform(), track.path);
    if (!part) {
        Console::Warning("Animator on '" + name() + "': no part '" + track.path + "'");
        return -1;
    }
    // Tracks from different clips that drive the same property of the same part share one binding.
    // That reads the rest value only once and lets layers blend into a single result.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& b = _bindings[i];
        if (b.part == part && b.property == track.property && b.floatName == track.floatName)
            return static_cast<int>(i);
    }
    Binding b;
    b.part = part;
    // The token tells later steps whether the part still exists before they use the raw pointer.
    b.life = part->Lifetime();
    b.property = track.property;
    b.floatName = track.floatName;
    switch (track.property) {
        case AnimatedProperty::LocalPosition:
            b.rest = part->localPosition();
            break;
        case AnimatedProperty::LocalScale:
            b.rest = part->localScale();
            break;
        case AnimatedProperty::LocalEuler:
            b.rest = part->localEulerAngles();
            break;
        case AnimatedProperty::Active:
            b.rest = {part->gameObject().activeSelf() ? 1.0f : 0.0f, 0, 0};
            break;
        case AnimatedProperty::Float: {
            auto it = FloatProperties().find(track.floatName);
            float v = 0;
            // The getter both tests for the property and reads its rest value. On failure the
            // binding is not stored, so no later write is tried for it.
            if (it == FloatProperties().end() || !it->second.get(part->gameObject(), v)) {
                Console::Warning("Animator on '" + name() + "': part '" + track.path + "' has no '" +
                                 track.floatName + "'");
                return -1;
            }
            b.rest = {v, 0, 0};
            break;
        }
    }
    _bindings.push_back(b);
    return static_cast<int>(_bindings.size()) - 1;
}

// [SECTION] Playing states ----------------------------------------------------------------------------------
void Animator::Enter(int layer, int state, double time) {
    LayerState& L = _layers[static_cast<std::size_t>(layer)];
    L.state = state;
    L.time = time;
    // The event window excludes its lower end, so the cursor starts slightly below the entry time;
    // a state entered at 0 then still raises an event at 0.
    L.cursor = time - kEntryBias;
    // AdvanceLayer compares this with the current frame so that a state just entered is not moved
    // on by time that passed before it began.
    L.enteredFrame = Time::frameCount();
    // The count changes even when the same state is entered again, which is how FireEvents notices
    // a restart made by a handler.
    ++L.generation;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    if (!_controller) {
        Console::Warning("Animator on '" + name() + "' has no controller to play");
        return;
    }
    const auto& layers = _controller->layers();
    int found = -1, state = -1;
    // A layer of 0 or above is searched alone. A negative one searches the layers in order and
    // takes the first that has the state.
    if (layer >= 0) {
        if (layer < static_cast<int>(layers.size())) {
            found = layer;
            state = layers[static_cast<std::size_t>(layer)].FindState(hash);
        }
    } else {
        for (std::size_t i = 0; i < layers.size() && state < 0; ++i) {
            state = layers[i].FindState(hash);
            found = static_cast<int>(i);
        }
    }
    if (state < 0) {
        Console::Warning("Animator on '" + name() + "': no state with hash " + std::to_string(hash));
        return;
    }
    LayerState& L = _layers[static_cast<std::size_t>(found)];
    bool keep = normalizedTime == kKeepTime;
    // Asking for the current state without giving a time leaves it running. Passing a time, even
    // 0, restarts it from there, and a different state without a time begins at 0.
    if (keep && L.state == state)
        return;
    double len = 0;
    if (auto& clip = layers[static_cast<std::size_t>(found)].states[static_cast<std::size_t>(state)].clip)
        len = clip->length();
    // The time is a fraction of the clip's length: 0.5 on a clip of 2 seconds enters at 1 second.
    // Without a clip the length is 0, so entry is at 0. The pose itself changes only at the next
    // frame step.
    Enter(found, state, keep ? 0.0 : std::max(0.0f, normalizedTime) * len);
}

// [SECTION] Parameters, layers and state info ---------------------------------------------------------------
int Animator::Param(std::string_view name) const {
    if (!_controller)
        return -1;
    auto& ps = _controller->parameters();
    for (std::size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Param(name);
    if (i < 0) {
        Console::Warning("Animator on '" + this->name() + "': no parameter '" + std::string(name) + "'");
        return;
    }
    _params[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Param(name);
    // An unknown name reads as false without a warning, unlike in SetBool.
    return i >= 0 && _params[static_cast<std::size_t>(i)];
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is stored as a plain bool. What sets it apart is that TryTransition clears it when
    // a transition using it as a trigger is taken.
    SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!_controller)
        return -1;
    auto& ls = _controller->layers();
    for (std::size_t i = 0; i < ls.size(); ++i)
        if (ls[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount())
        return;
    // Weight 0 switches a layer off altogether: it adds nothing to the pose and raises no events,
    // though its time still advances.
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return 0;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || layer < 0 || layer >= layerCount())
        return info;
    const LayerState& L = _layers[static_cast<std::size_t>(layer)];
    if (L.state < 0)
        return info;
    const AnimatorState& s =
        _controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(L.state)];
    info.shortNameHash = s.hash;
    info.length = s.clip ? s.clip->length() : 0;
    info.loop = s.clip && s.clip->loop();
    // The stored time is not wrapped for loops, so a looping clip of 2 seconds at time 5 reads
    // 2.5: two full passes and half of the third. A state with no length reads 1, as if finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(L.time / info.length) : 1.0f;
    return info;
}

// [SECTION] Rebinding and event handlers --------------------------------------------------------------------
void Animator::Rebind() {
    for (auto& b : _bindings) {
        b.value = b.rest;
        b.touched = true;
    }
    // Writes the rest pose back, then forgets it so the next frame reads it afresh.
    for (auto& b : _bindings) {
        // A part destroyed since binding leaves a dangling pointer, so its token is checked before
        // any write.
        if (b.life.expired())
            continue;
        switch (b.property) {
            case AnimatedProperty::LocalPosition:
                b.part->SetLocalPosition(b.rest);
                break;
            case AnimatedProperty::LocalScale:
                b.part->SetLocalScale(b.rest);
                break;
            case AnimatedProperty::LocalEuler:
                b.part->SetLocalEulerAngles(b.rest);
                break;
            case AnimatedProperty::Active:
                b.part->gameObject().SetActive(b.rest.x > 0.5f);
                break;
            case AnimatedProperty::Float: {
                auto it = FloatProperties().find(b.floatName);
                if (it != FloatProperties().end())
                    it->second.set(b.part->gameObject(), b.rest.x);
                break;
            }
        }
    }
    _bindings.clear();
    _trackBindings.clear();
    _bound = false;
    // Parameters and layer weights also return to the controller's defaults, and each layer starts
    // again from its first state.
    ResetLayers();
}

Animator::HandlerId Animator::AddEventHandler(std::string name, std::function<void()> fn,
                                              LifetimeToken owner) {
    // An absent owner and a destroyed one both look expired later on, so the difference is
    // recorded now. A handler registered without an owner stays until it is removed by id.
    bool owned = !owner.expired();
    _handlers.push_back({++_nextHandler, std::move(name), std::move(fn), std::move(owner), owned});
    return _nextHandler;
}

void Animator::RemoveEventHandler(HandlerId id) {
    std::erase_if(_handlers, [id](const Handler& h) { return h.id == id; });
}

void Animator::Raise(const std::string& event) {
    // The functions are copied out before any is called, because a handler may add or remove
    // handlers and so change the list being walked. A handler removed by an earlier one during the
    // same event is still called.
    std::vector<std::function<void()>> calls;
    for (auto& h : _handlers)
        if (h.name == event && (!h.owned || !h.owner.expired()))
            calls.push_back(h.fn);
    if (calls.empty()) {
        Console::Warning("Animation event '" + event + "' on '" + name() + "' has no handler");
        return;
    }
    // A handler may destroy this animator, so no member is used from here on.
    for (auto& c : calls)
        c();
}

// [SECTION] The frame step: advancing, events, transitions, the pose ----------------------------------------
void Animator::Update() {
    if (!_controller)
        return;
    EnsureBound();
    // The speed factor applies on top of either clock; speed 0 freezes the states without
    // disabling the animator.
    double dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * static_cast<double>(speed);
    // Taken before the layers advance, since an event handler can end this object. The token is
    // tested first below, because isActiveAndEnabled needs a live object.
    auto life = Lifetime();
    for (int l = 0; l < layerCount(); ++l) {
        AdvanceLayer(l, dt);
        if (life.expired() || !isActiveAndEnabled())
            return;
    }
    // The pose is written once all layers have advanced, so they blend at the times of the same
    // frame.
    ApplyPose();
}

void Animator::AdvanceLayer(int layer, double dt) {
    LayerState& L = _layers[static_cast<std::size_t>(layer)];
    if (L.state < 0)
        return;
    // With no time added, the window still runs from just below the entry time up to it, so an
    // event placed exactly there fires in this frame.
    if (L.enteredFrame == Time::frameCount())
        dt = 0;
    const auto& states = _controller->layers()[static_cast<std::size_t>(layer)].states;
    double to = L.time + dt * states[static_cast<std::size_t>(L.state)].speed;
    // A handler that plays another state (or ends the object) takes the layer over.
    if (!FireEvents(layer, L.cursor, to))
        return;
    // Stored only after the events: a handler that entered another state has set its own time,
    // which this would overwrite. During the handlers the state info still shows the time before
    // this step.
    L.time = to;
    L.cursor = to;
    // One transition a frame; the new state plays on from the time left over at the old one's exit.
    double overflow = 0;
    if (!TryTransition(layer, overflow))
        return;
    if (!FireEvents(layer, L.cursor, L.time))
        return;
    L.cursor = L.time;
}

bool Animator::FireEvents(int layer, double from, double to) {
    LayerState& L = _layers[static_cast<std::size_t>(layer)];
    // The window excludes from and includes to, so an event on the border of two frames fires
    // once. A state that stands still or runs backwards has an empty window.
    if (L.weight <= 0 || to <= from)
        return true;  // weightless layers raise nothing
    const AnimatorState& s =
        _controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(L.state)];
    if (!s.clip || s.clip->events().empty())
        return true;
    const auto& events = s.clip->events();
    const double len = s.clip->length();
    const std::uint64_t gen = L.generation;
    auto life = Lifetime();
    auto fire = [&](const AnimationEvent& e) {
        Raise(e.handler);
        // The lifetime test comes first because the other two read members of this object. Any
        // false answer ends the pass, and AdvanceLayer then leaves the layer alone for this frame.
        return !life.expired() && gen == L.generation && isActiveAndEnabled();
    };
    if (!s.clip->loop() || len <= 0) {
        // Events beyond the clip's length do not fire: with an authored length of 1, an event at
        // 1.2 stays silent.
        for (auto& e : events)
            if (e.time > from && e.time <= to && e.time <= std::max(len, 0.0))
                if (!fire(e))
                    return false;
        return true;
    }
    // Time runs on across loops, so each pass is tested with its own offset. For a length of 2, an
    // event at 0.5 and a window from 1.9 to 2.6, passes 0 and 1 are tried, and the second puts the
    // event at 2.5, inside the window.
    double first = std::floor(std::max(0.0, from) / len);
    double last = std::floor(to / len);
    // The cap of 64 passes bounds the work when a very short loop meets a long frame.
    for (double k = first; k <= last && k - first < 64; k += 1)
        for (auto& e : events) {
            double at = k * len + e.time;
            if (at > from && at <= to)
                if (!fire(e))
                    return false;
        }
    return true;
}

bool Animator::TryTransition(int layer, double& overflow) {
    LayerState& L = _layers[static_cast<std::size_t>(layer)];
    const AnimatorLayer& def = _controller->layers()[static_cast<std::size_t>(layer)];
    const AnimatorState& cur = def.states[static_cast<std::size_t>(L.state)];
    const double len = cur.clip ? cur.clip->length() : 0;
    // Definition order is priority: the first transition that passes is taken. An empty from
    // applies in any state except the target itself, which keeps such a transition from restarting
    // its own state every frame.
    for (const AnimatorTransition& t : def.transitions) {
        if (!t.from.empty() && t.from != cur.name)
            continue;
        if (t.from.empty() && t.to == cur.name)
            continue;
        int target = def.FindState(StringToHash(t.to));
        if (target < 0)
            continue;
        double exitAt = 0;
        if (t.hasExitTime) {
            // The exit time is a fraction of the clip: 0.75 of 2 seconds is 1.5. The small
            // tolerance absorbs rounding. As loop time is not wrapped, the test stays true in
            // every later pass of a looping clip.
            exitAt = t.exitTime * len;
            if (L.time < exitAt - 1e-6)
                continue;
        }
        bool ok = true;
        for (auto& c : t.conditions) {
            int p = Param(c.parameter);
            bool v = p >= 0 && _params[static_cast<std::size_t>(p)];
            // An unknown parameter counts as false, so it satisfies IsFalse and blocks the other
            // kinds. A transition without conditions passes on its exit time alone, or at once if
            // it has none.
            if ((c.kind == AnimatorCondition::Kind::IsFalse) ? v : !v) {
                ok = false;
                break;
            }
        }
        if (!ok)
            continue;
        // Triggers are used up only once the whole transition is accepted; one whose other
        // conditions failed stays set for a later frame. The index is valid here because a trigger
        // condition cannot pass for an unknown parameter.
        for (auto& c : t.conditions)
            if (c.kind == AnimatorCondition::Kind::Trigger)
                _params[static_cast<std::size_t>(Param(c.parameter))] = false;
        // Leaving at 1.6 seconds with an exit at 1.5 starts the new state 0.1 seconds in, so
        // chained states do not lose time to the frame rate. Without an exit time it starts at 0.
        overflow = t.hasExitTime ? std::max(0.0, L.time - exitAt) : 0.0;
        // The old state shows its last pose before it goes (its final values would be lost otherwise).
        ApplyPose();
        Enter(layer, target, overflow);
        return true;
    }
    return false;
}

void Animator::ApplyPose() {
    // The flag marks properties that some layer drives this time. The others are not written, so
    // they keep their present value instead of going back to rest.
    for (auto& b : _bindings)
        b.touched = false;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerState& L = _layers[static_cast<std::size_t>(l)];
        if (L.state < 0 || L.weight <= 0)
            continue;
        const AnimatorState& s =
            _controller->layers()[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(L.state)];
        if (!s.clip)
            continue;
        const double len = s.clip->length();
        double t = L.time;
        // The running time is brought into the clip here: 5 seconds on a loop of 2 becomes 1,
        // while a clip that does not loop holds at its end.
        if (s.clip->loop() && len > 0)
            t = std::fmod(t, len);
        else
            t = std::min(t, len);
        auto it = _trackBindings.find(s.clip.get());
        if (it == _trackBindings.end())
            continue;
        const auto& tracks = s.clip->tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            int bi = it->second[i];
            if (bi < 0)
                continue;
            Binding& b = _bindings[static_cast<std::size_t>(bi)];
            // Sampling starts from the stored rest value and not from what the part shows now, so
            // the result depends on the time alone and does not drift from frame to frame.
            Vec3 sample = tracks[i].Sample(static_cast<float>(t), b.rest);
            // Later layers blend over the result of earlier ones. With rest 0, a first layer
            // giving 10 at weight 1 and a second giving 20 at weight 0.5, the value goes to 10 and
            // then to 10 + 10 * 0.5 = 15.
            Vec3 base = b.touched ? b.value : b.rest;
            if (b.property == AnimatedProperty::Active)
                b.value = L.weight >= 0.5f ? sample : base;
            else
                b.value = base + (sample - base) * L.weight;
            b.touched = true;
        }
    }
    for (auto& b : _bindings) {
        if (!b.touched || b.life.expired())
            continue;
        switch (b.property) {
            case AnimatedProperty::LocalPosition:
                b.part->SetLocalPosition(b.value);
                break;
            case AnimatedProperty::LocalScale:
                b.part->SetLocalScale(b.value);
                break;
            case AnimatedProperty::LocalEuler:
                b.part->SetLocalEulerAngles(b.value);
                break;
            case AnimatedProperty::Active: {
                bool on = b.value.x > 0.5f;
                // Calling SetActive only on a real change avoids repeating it every frame.
                if (b.part->gameObject().activeSelf() != on)
                    b.part->gameObject().SetActive(on);
                break;
            }
            case AnimatedProperty::Float: {
                auto f = FloatProperties().find(b.floatName);
                if (f != FloatProperties().end())
                    f->second.set(b.part->gameObject(), b.value.x);
                break;
            }
        }
    }
}

}  // namespace engine
