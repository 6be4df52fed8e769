/*
 * Evaluates a curve given as keyframes and converts it to and from JSON. The constructor checks
 * the key order once, and Evaluate relies on that to find the segment around a time and to divide
 * by its length. Reading from JSON goes through the same constructor, so authored curves meet the
 * same rule.
 */
#include "data/config/asset/KeyframeCurve.h"

#include <cmath>
#include <stdexcept>

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

KeyframeCurve::KeyframeCurve(std::vector<CurveKeyframe> keys) : _keys(std::move(keys)) {
    // The negated comparison rejects equal times as well as descending ones, and a NaN next to
    // another key too. Equal times would make dt zero in Evaluate.
    for (std::size_t i = 1; i < _keys.size(); ++i)
        if (!(_keys[i - 1].Time < _keys[i].Time))
            throw std::invalid_argument("the curve's keys are not in ascending time (key " +
                                        std::to_string(i) + ")");
}

float KeyframeCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().Time)
        return _keys.front().Value;
    if (time >= _keys.back().Time)
        return _keys.back().Value;
    std::size_t i = 1;
    // The clamps above leave a time strictly between the first and last key, so the scan stops at
    // the last key at the latest.
    while (_keys[i].Time < time)
        ++i;
    const CurveKeyframe& a = _keys[i - 1];
    const CurveKeyframe& b = _keys[i];
    const float dt = b.Time - a.Time;
    // Slopes are per unit of time, but the Hermite formula runs over s from 0 to 1, so they are
    // scaled by the segment's length.
    const float m0 = a.OutTangent * dt;
    const float m1 = b.InTangent * dt;
    // An infinite slope holds the value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1))
        return a.Value;
    const float s = (time - a.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // With keys (0, 0) and (1, 1) and zero slopes, time 0.25 gives s = 0.25 and only the b.Value
    // term remains: -2 * 0.015625 + 3 * 0.0625 = 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.Value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.Value +
           (s3 - s2) * m1;
}

namespace {
void to_json(Json& j, const CurveKeyframe& key) {
    j = Json::object();
    j["Time"] = key.Time;
    j["Value"] = key.Value;
    j["InTangent"] = key.InTangent;
    j["OutTangent"] = key.OutTangent;
}
}  // namespace

void to_json(Json& j, const KeyframeCurve& curve) {
    j = Json::object();
    Json keys = Json::array();
    for (const auto& key : curve.Keys()) {
        Json k;
        // Called by hand because the library finds to_json by argument-dependent lookup, which
        // does not look inside the unnamed namespace.
        to_json(k, key);
        keys.push_back(std::move(k));
    }
    j["Keys"] = std::move(keys);
}

// Keys are gathered in a local list and assigned only once they pass the constructor, so a failure
// leaves the curve as it was. A missing or null "Keys" resets it to a curve without keys.
void from_json(const Json& j, KeyframeCurve& curve) {
    ZJson::RequireObject(j, "KeyframeCurve");
    std::vector<CurveKeyframe> keys;
    if (const Json* list = ZJson::Find(j, "Keys"); list && !list->is_null()) {
        try {
            if (!list->is_array())
                ZJson::Fail("expected an array, found " + ZJson::Describe(*list));
            for (const auto& k : *list) {
                ZJson::RequireObject(k, "a curve key");
                CurveKeyframe key;
                ZJson::Read(k, "Time", key.Time);
                ZJson::Read(k, "Value", key.Value);
                ZJson::Read(k, "InTangent", key.InTangent);
                ZJson::Read(k, "OutTangent", key.OutTangent);
                keys.push_back(key);
            }
            curve = KeyframeCurve(std::move(keys));
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"Keys\": ") + e.what());
        }
    } else {
        curve = KeyframeCurve();
    }
}
