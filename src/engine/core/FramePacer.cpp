#include "engine/core/FramePacer.h"

namespace engine {

void FramePacer::SetRate(int fps) {
    if (fps == _fps)
        return;
    _fps = fps;
    _period = fps > 0 ? 1.0 / fps : 0.0;
    _started = false;
}

double FramePacer::WaitAfterFrame(double now) {
    if (_period <= 0)
        return 0;
    if (!_started) {
        _started = true;
        _next = now;
    }
    _next += _period;
    // More than a whole frame late: that time is gone, the next frame is one period from now.
    if (now - _next > _period)
        _next = now + _period;
    return _next > now ? _next - now : 0.0;
}

}  // namespace engine
