#pragma once
// An authored animator set-up: layers of named states (each plays a clip), bool and trigger
// parameters, and transitions between states. One controller is shared by every animator that plays
// it; the per-object state lives in the Animator.
//
//   auto c = std::make_shared<engine::AnimatorController>("BoosterPanel");
//   int base = c->AddLayer("Base");
//   c->AddState(base, "Idle", idle);            // the first state of a layer is its default
//   c->AddState(base, "Indicator", indicator);
//   c->AddTrigger("IndicatorStop");
//   c->AddTransition(base, "Indicator", "Idle").WhenTrigger("IndicatorStop");
//   c->AddTransition(base, "Init", "Idle").AtExitTime();  // when Init's clip has played
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
    enum class Kind { IsTrue, IsFalse, Trigger };
    Kind kind = Kind::IsTrue;
    std::string parameter;
};

struct AnimatorTransition {
    std::string from;  // "" = from any state (but never into the state it is already in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of `from` at which it may leave

    AnimatorTransition& When(std::string parameter, bool value);
    AnimatorTransition& WhenTrigger(std::string trigger);
    AnimatorTransition& AtExitTime(float normalizedTime = 1);
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be empty (a state that holds)
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    std::vector<AnimatorState> states;  // states[0] is the default
    std::vector<AnimatorTransition> transitions;

    int FindState(int hash) const;
};

struct AnimatorParameter {
    enum class Kind { Bool, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    bool defaultValue = false;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    // Layers after the first start at weight 0 unless told otherwise.
    int AddLayer(std::string name, float defaultWeight = -1);
    AnimatorState& AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                            float speed = 1);
    AnimatorTransition& AddTransition(int layer, std::string from, std::string to);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    const std::vector<AnimatorLayer>& layers() const { return _layers; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    // Every clip once, in the order first used.
    std::vector<const AnimationClip*> clips() const;

private:
    std::string _name;
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimatorParameter> _parameters;
};

}  // namespace engine
