#pragma once
// Plays an AnimatorController on an object: one current state per layer, advanced every frame on game
// time. Clip events call the handlers registered under their names. A state entered during a frame
// shows its start in that frame and moves from the next one, so an event at time T is raised in the
// first frame at which T seconds have passed since the state was entered.
//
// Only the properties the current states animate are written; a layer with weight w blends its values
// over the layers below it (or over the rest pose when none below animates the property). Layers with
// weight 0 neither move anything nor raise events. A disabled or inactive animator does nothing.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // whole loops in the integer part for looping clips
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    // Enters the state on its layer (layer -1: the first layer that has it). Asking for the state a
    // layer is already in does nothing unless a normalised start time is given. Unknown names warn.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Back to the rest pose, the default parameters and every layer's default state.
    void Rebind();

    // Handlers for clip events by name; a handler tied to an owner stops when the owner goes.
    using HandlerId = std::uint64_t;
    HandlerId AddEventHandler(std::string name, std::function<void()> fn, LifetimeToken owner = {});
    void RemoveEventHandler(HandlerId id);

    float speed = 1;
    bool unscaledTime = false;

    // A float a component on a part offers to clips (image alpha, canvas-group alpha ...): the getter
    // answers false when the part has no such component. Registered once, by the widget layer.
    using FloatGetter = std::function<bool(GameObject&, float&)>;
    using FloatSetter = std::function<void(GameObject&, float)>;
    static void RegisterFloatProperty(const std::string& name, FloatGetter get, FloatSetter set);

protected:
    void Update() override;

private:
    struct Binding {
        Transform* part = nullptr;
        LifetimeToken life;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        std::string floatName;
        Vec3 rest{};
        Vec3 value{};
        bool touched = false;
    };
    struct LayerState {
        int state = -1;
        double time = 0;    // seconds into the state (unwrapped for loops)
        double cursor = 0;  // events up to here have been raised
        std::int64_t enteredFrame = -1;
        float weight = 1;
        std::uint64_t generation = 0;
    };
    struct Handler {
        HandlerId id;
        std::string name;
        std::function<void()> fn;
        LifetimeToken owner;
        bool owned;
    };

    void EnsureBound();
    void Bind();
    int BindingFor(const AnimationTrack& track);
    void ResetLayers();
    void Enter(int layer, int state, double time);
    void AdvanceLayer(int layer, double dt);
    bool FireEvents(int layer, double from, double to);
    bool TryTransition(int layer, double& overflow);
    void ApplyPose();
    void Raise(const std::string& name);
    int Param(std::string_view name) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerState> _layers;
    std::vector<bool> _params;
    std::vector<Binding> _bindings;
    std::unordered_map<const AnimationClip*, std::vector<int>> _trackBindings;
    std::vector<Handler> _handlers;
    HandlerId _nextHandler = 0;
    bool _bound = false;
};

}  // namespace engine
