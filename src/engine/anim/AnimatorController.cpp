/*
 * Assembles the graph of layers, states, transitions and parameters that an Animator plays. Adding
 * a state or transition returns a reference for further set-up, such as chaining conditions; it
 * holds until the next such call on the same layer, which may move the elements. Transitions refer
 * to states by name, and the names aren't checked here.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string parameter, bool value) {
    conditions.push_back(
        {value ? AnimatorCondition::Kind::IsTrue : AnimatorCondition::Kind::IsFalse, std::move(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string trigger) {
    conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger)});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    // Negative times are stored as 0; there is no upper limit, so 2.5 stays 2.5.
    exitTime = std::max(0.0f, normalizedTime);
    return *this;
}

int AnimatorLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    // A negative weight means none was given: the first layer gets 1, later ones 0. Explicit
    // weights are clamped, so 1.5 is stored as 1.
    if (defaultWeight < 0)
        defaultWeight = _layers.empty() ? 1.0f : 0.0f;
    _layers.push_back({std::move(name), std::clamp(defaultWeight, 0.0f, 1.0f), {}, {}});
    return static_cast<int>(_layers.size()) - 1;
}

AnimatorState& AnimatorController::AddState(int layer, std::string name,
                                            std::shared_ptr<const AnimationClip> clip, float speed) {
    // Fills in missing layers up to the index: layer 2 on an empty controller creates three, with
    // weights 1, 0 and 0.
    while (static_cast<int>(_layers.size()) <= layer)
        AddLayer("Layer " + std::to_string(_layers.size()));
    // Hashed before the name is moved into the state, which leaves the string unspecified.
    int hash = Animator::StringToHash(name);
    auto& states = _layers[static_cast<std::size_t>(layer)].states;
    states.push_back({std::move(name), hash, std::move(clip), speed});
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(int layer, std::string from, std::string to) {
    while (static_cast<int>(_layers.size()) <= layer)
        AddLayer("Layer " + std::to_string(_layers.size()));
    auto& list = _layers[static_cast<std::size_t>(layer)].transitions;
    list.push_back({std::move(from), std::move(to), {}, false, 1});
    return list.back();
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    _parameters.push_back({std::move(name), AnimatorParameter::Kind::Bool, defaultValue});
}

void AnimatorController::AddTrigger(std::string name) {
    _parameters.push_back({std::move(name), AnimatorParameter::Kind::Trigger, false});
}

// States without a clip are skipped. The pointers don't own the clips; the states keep them alive.
std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    for (auto& l : _layers)
        for (auto& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end())
                out.push_back(s.clip.get());
    return out;
}

}  // namespace engine
