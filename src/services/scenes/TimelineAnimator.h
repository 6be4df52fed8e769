#pragma once
// The curtain's animations, written as code: named states, each a pose over its duration and events
// at set times. Every event of a state fires exactly once, in time order, the last ones at the end of
// the state, so a state that is left to run always reaches its end events. Playing another state (or
// Rebind) abandons the running one with the events it has not reached.
//
// It runs on unscaled frame time, apart from the tween system, so neither a paused game nor a reset
// that kills every tween can stop a curtain half way.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace app {

class TimelineAnimator : public engine::Component {
public:
    struct State {
        std::string name;
        float duration = 0;
        std::function<void(float t)> pose;  // t from 0 to duration
        std::vector<std::pair<float, std::function<void()>>> events;
    };

    void AddState(State state);
    // From its beginning; an unknown name is refused on the console.
    bool Play(const std::string& name);
    // Back to no state, no events pending.
    void Rebind();
    // Moves the running state on (the frame loop does this every frame).
    void Advance(float seconds);

    bool IsPlaying() const { return _current != nullptr; }
    // The running state's name, or empty.
    const std::string& CurrentState() const;
    float StateTime() const { return _time; }

protected:
    void Update() override;

private:
    std::vector<State> _states;
    const State* _current = nullptr;
    float _time = 0;
    std::size_t _nextEvent = 0;
    std::uint64_t _generation = 0;
};

}  // namespace app
