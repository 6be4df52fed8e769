#include "framework/services/ZTimer.h"

namespace framework {

void ZTimer::StartTimer(float interval, double targetTime, bool resetMode) {
    if (_isWorking)
        return;
    _interval = interval;
    _targetTime = targetTime;
    _resetMode = resetMode;
    _elapsedTime = 0;
    _totalElapsedTime = 0;
    _isWorking = true;
    ++_cycle;
    OnStart.Raise(this, 0.0f);
}

void ZTimer::StopTimer(bool dispatchEvent) {
    _elapsedTime = 0;
    _totalElapsedTime = 0;
    _isWorking = false;
    ++_cycle;
    if (dispatchEvent)
        OnStop.Raise(this, 0.0f);
}

void ZTimer::RestartTimer(bool dispatchEvent) {
    _elapsedTime = 0;
    _totalElapsedTime = 0;
    _isWorking = true;
    ++_cycle;
    if (dispatchEvent)
        OnRestart.Raise(this, 0.0f);
}

void ZTimer::PauseTimer(bool dispatchEvent) {
    _isWorking = false;
    if (dispatchEvent)
        OnPause.Raise(this, _elapsedTime);
}

void ZTimer::ResumeTimer(bool dispatchEvent) {
    _isWorking = true;
    if (dispatchEvent)
        OnResume.Raise(this, _elapsedTime);
}

void ZTimer::Update(float deltaTime) {
    if (!_isWorking)
        return;
    _elapsedTime += deltaTime;
    _totalElapsedTime += deltaTime;
    if (_elapsedTime < _interval)
        return;

    const std::uint64_t cycle = _cycle;
    OnTick.Raise(this, _elapsedTime);

    // A tick handler that started, restarted or stopped the timer has begun a fresh count: taking this
    // tick's interval off it would make the next tick one interval late.
    if (_cycle != cycle)
        return;
    // Pausing or resuming in the handler keeps the times; read them again.
    if (_totalElapsedTime < _targetTime) {
        _elapsedTime -= _interval;
        return;
    }
    _elapsedTime = 0;
    _totalElapsedTime = 0;
    if (_resetMode) {
        OnRestart.Raise(this, 0.0f);
    } else {
        _isWorking = false;
        OnStop.Raise(this, 0.0f);
    }
}

}  // namespace framework
