#pragma once
// An authored curve: keys of time, value and the slopes on either side, joined by cubic Hermite
// segments. Before the first key it holds the first value, after the last key the last value; without
// keys it is 0. Keys are in strictly ascending time.
#include <vector>

#include "framework/data/ZJsonFwd.h"

struct CurveKeyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

class KeyframeCurve {
public:
    KeyframeCurve() = default;
    // Throws std::invalid_argument when the keys are not in strictly ascending time.
    explicit KeyframeCurve(std::vector<CurveKeyframe> keys);

    float Evaluate(float time) const;
    const std::vector<CurveKeyframe>& Keys() const { return _keys; }

private:
    std::vector<CurveKeyframe> _keys;
};

// {"Keys": [{"Time", "Value", "InTangent", "OutTangent"}, ...]}
void to_json(framework::Json& j, const KeyframeCurve& curve);
void from_json(const framework::Json& j, KeyframeCurve& curve);
