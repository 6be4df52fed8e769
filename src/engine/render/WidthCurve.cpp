/*
 * Keeps its keys sorted by time and blends linearly between the two around the time asked for.
 */
#include "engine/render/WidthCurve.h"

#include <algorithm>

namespace engine {

WidthCurve::WidthCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys of equal time keep their given order and make a step between them.
    std::stable_sort(_keys.begin(), _keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

float WidthCurve::Evaluate(float t) const {
    if (_keys.empty())
        return 1;
    if (t <= _keys.front().time)
        return _keys.front().value;
    for (std::size_t i = 0; i + 1 < _keys.size(); ++i) {
        const CurveKey& a = _keys[i];
        const CurveKey& b = _keys[i + 1];
        if (t < b.time) {
            float span = b.time - a.time;
            // Keys (0, 2) and (1, 4) at t = 0.25 give 2.5.
            float f = span > 0 ? (t - a.time) / span : 0;
            return a.value + (b.value - a.value) * f;
        }
    }
    return _keys.back().value;
}

}  // namespace engine
