#include "game/mode/presenter/PresenterTimeline.h"

#include <algorithm>

namespace {
// Frame deltas are floats: a callback due at the frame's end must not slip to the next frame by rounding.
constexpr double kDueTolerance = 1e-6;
}  // namespace

void PresenterTimeline::After(float delay, std::function<void()> callback) {
    if (!callback)
        return;
    _entries.push_back({_now + std::max(0.0, static_cast<double>(delay)), _nextOrder++, std::move(callback)});
}

void PresenterTimeline::Advance(float deltaTime) {
    if (_advancing)
        return;
    _advancing = true;
    _now += std::max(0.0f, deltaTime);
    _advanceLimit = _nextOrder;
    for (;;) {
        // The earliest due entry that was asked for before this advance began.
        auto next = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->order >= _advanceLimit || it->due > _now + kDueTolerance)
                continue;
            if (next == _entries.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == _entries.end())
            break;
        auto callback = std::move(next->callback);
        _entries.erase(next);
        callback();
    }
    _advancing = false;
}

void PresenterTimeline::Clear() {
    _entries.clear();
}
