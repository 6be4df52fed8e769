#pragma once
// A named timer: counts game time, ticks every interval and, at the first tick at or after its target
// time, either starts a new cycle (reset mode) or stops. Its events are raised directly, with no warning
// when nobody listens.
//
// Elapsed time since the last tick is kept in single precision and the cycle total in double precision,
// so long cycles do not drift.
#include <cstdint>
#include <string>

#include "framework/core/ZEvent.h"

namespace framework {

class ZTimer {
public:
    // Every timer event gets the timer and an elapsed time in seconds.
    using ZTimerEvent = ZEvent<ZTimer*, float>;

    explicit ZTimer(std::string id) : _id(std::move(id)) {}
    ZTimer(const ZTimer&) = delete;
    ZTimer& operator=(const ZTimer&) = delete;

    ZTimerEvent OnStart;
    ZTimerEvent OnTick;
    ZTimerEvent OnStop;
    ZTimerEvent OnRestart;
    ZTimerEvent OnResume;
    ZTimerEvent OnPause;

    const std::string& Id() const { return _id; }
    double TotalElapsedTime() const { return _totalElapsedTime; }
    bool IsWorking() const { return _isWorking; }
    // Negative once the target has been passed.
    double TimeLeft() const { return _targetTime - _totalElapsedTime; }

    // Ignored while the timer runs.
    void StartTimer(float interval, double targetTime, bool resetMode);
    void StopTimer(bool dispatchEvent);
    // Runs from any state, keeping interval, target and mode.
    void RestartTimer(bool dispatchEvent);
    // Pause and resume keep both elapsed times.
    void PauseTimer(bool dispatchEvent);
    void ResumeTimer(bool dispatchEvent);

    // Advances the timer by one frame; the timer service calls it once per frame. At most one tick per
    // call: a long frame's overshoot is carried and worked off one tick per following frame.
    void Update(float deltaTime);

private:
    std::string _id;
    float _interval = 0;
    double _targetTime = 0;
    float _elapsedTime = 0;
    double _totalElapsedTime = 0;
    bool _isWorking = false;
    bool _resetMode = false;
    std::uint64_t _cycle = 0;  // counts starts, restarts and stops, to see what a tick handler did
    friend class ZTimerService;
    std::uint64_t _advancedInPass = 0;  // the service's frame pass that last advanced this timer
};

}  // namespace framework
