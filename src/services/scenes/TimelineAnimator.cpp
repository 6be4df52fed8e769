/*
 * Plays named states one at a time, moving a pose along a clock and firing timed events as the
 * clock passes them. AddState puts the events in order, Play restarts the clock, and Update feeds
 * unscaled frame time to Advance, which does the stepping. Add states before playing: the running
 * state is a pointer into the list, and growing the list can move it.
 */
#include "services/scenes/TimelineAnimator.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace app {

void TimelineAnimator::AddState(State state) {
    // Stable, so events with the same time keep the order they were given in.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The clock stops at the duration, so an event at 0.8 in a 0.5 state is pulled back to 0.5 to
    // be reached.
    for (auto& [at, fn] : state.events)
        at = std::clamp(at, 0.0f, state.duration);
    const std::string name = state.name;
    for (State& s : _states)
        if (s.name == name) {
            s = std::move(state);
            return;
        }
    _states.push_back(std::move(state));
}

bool TimelineAnimator::Play(const std::string& name) {
    for (const State& s : _states)
        if (s.name == name) {
            ++_generation;
            _current = &s;
            _time = 0;
            _nextEvent = 0;
            if (s.pose)
                s.pose(0);
            // Events at the very start happen now, not a frame later.
            Advance(0);
            return true;
        }
    engine::Console::Error("TimelineAnimator: no state '" + name + "' on " + gameObject().name());
    return false;
}

void TimelineAnimator::Rebind() {
    ++_generation;
    _current = nullptr;
    _time = 0;
    _nextEvent = 0;
}

const std::string& TimelineAnimator::CurrentState() const {
    static const std::string none;
    return _current ? _current->name : none;
}

void TimelineAnimator::Update() {
    Advance(engine::Time::unscaledDeltaTime());
}

void TimelineAnimator::Advance(float seconds) {
    if (!_current)
        return;
    const std::uint64_t generation = _generation;
    const State* state = _current;
    _time = std::min(_time + std::max(seconds, 0.0f), state->duration);
    if (state->pose)
        state->pose(_time);
    // An event may play another state (or this one again): stop walking this run's events then.
    while (_generation == generation && _nextEvent < state->events.size() &&
           state->events[_nextEvent].first <= _time) {
        // The index moves on before the call, so an event that advances the animator itself does
        // not fire twice.
        const auto& fn = state->events[_nextEvent++].second;
        if (_time >= state->duration && _nextEvent == state->events.size())
            _current = nullptr;  // the run is over before its last event runs
        if (fn)
            fn();
    }
    // Ends a run whose last event came before its end, or that has none.
    if (_generation == generation && _current == state && _time >= state->duration &&
        _nextEvent >= state->events.size())
        _current = nullptr;
}

}  // namespace app
