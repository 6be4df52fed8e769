#pragma once
// A piecewise-linear curve over [0, 1] (line widths along a line's length).
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
};

class WidthCurve {
public:
    WidthCurve() = default;
    explicit WidthCurve(float constant) : _keys{{0, constant}} {}
    WidthCurve(std::vector<CurveKey> keys);
    static WidthCurve Linear(float start, float end) { return WidthCurve({{0, start}, {1, end}}); }

    const std::vector<CurveKey>& keys() const { return _keys; }
    // No keys gives 1; outside the keys the end values hold.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> _keys;
};

}  // namespace engine
