/*
 * Builds timelines of keys and events, and works out a track's value at a given time. The tween
 * methods pass through Track, which finds or adds the track, and then Segment, which adds a hold
 * key and an end key. Keys and events are put in time order as they are added, and Sample and
 * length rely on that order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

// Walks the keys, carrying the last value reached, and eases towards the first key still ahead.
// With rest 1, a hold at 0 and a linear key of 1.2 at 0.3, time 0.15 gives 1 + 0.2 * 0.5 = 1.1.
// Past the last key the final value stays.
Vec3 AnimationTrack::Sample(float time, Vec3 rest) const {
    Vec3 prev = rest;
    float prevTime = 0;
    for (const AnimationKey& k : keys) {
        Vec3 v = k.value.value_or(prev);
        if (time < k.time) {
            if (property == AnimatedProperty::Active)
                return prev;
            float span = k.time - prevTime;
            // A negative time before a first key at 0 gives a zero span; taking the key's value
            // then avoids a division by zero.
            float e = span > 0 ? EaseValue(k.ease, (time - prevTime) / span) : 1.0f;
            return prev + (v - prev) * e;
        }
        prev = v;
        prevTime = k.time;
    }
    return prev;
}

float AnimationClip::length() const {
    // Negative means unset, so an authored length of 0 still counts.
    if (_length >= 0)
        return _length;
    float l = 0;
    for (auto& t : _tracks)
        if (!t.keys.empty())
            l = std::max(l, t.keys.back().time);
    for (auto& e : _events)
        l = std::max(l, e.time);
    return l;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    _length = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::SetLoop(bool loop) {
    _loop = loop;
    return *this;
}

AnimationTrack& AnimationClip::Track(const std::string& path, AnimatedProperty property,
                                     const std::string& floatName) {
    // Repeated moves on one part and property extend the same track. The returned reference lasts
    // only until another track is added, since that can reallocate the vector.
    for (auto& t : _tracks)
        if (t.path == path && t.property == property && t.floatName == floatName)
            return t;
    _tracks.push_back({path, property, floatName, {}});
    return _tracks.back();
}

AnimationClip& AnimationClip::Segment(AnimationTrack& track, float start, float duration, Vec3 to,
                                      Ease ease) {
    start = std::max(0.0f, start);
    duration = std::max(0.0f, duration);
    // A hold key at the start keeps the earlier value until the move begins.
    track.keys.push_back({start, std::nullopt, Ease::Linear});
    track.keys.push_back({start + duration, to, ease});
    // The sort must be stable: when one move ends at 0.3 and the next begins there, the end key
    // has to precede the hold key, or the first move would stay flat and then jump. Touching moves
    // must therefore be added in timeline order.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::Move(const std::string& path, float start, float duration, Vec3 to, Ease ease) {
    return Segment(Track(path, AnimatedProperty::LocalPosition), start, duration, to, ease);
}

AnimationClip& AnimationClip::Scale(const std::string& path, float start, float duration, Vec3 to,
                                    Ease ease) {
    return Segment(Track(path, AnimatedProperty::LocalScale), start, duration, to, ease);
}

AnimationClip& AnimationClip::Rotate(const std::string& path, float start, float duration, Vec3 to,
                                     Ease ease) {
    return Segment(Track(path, AnimatedProperty::LocalEuler), start, duration, to, ease);
}

AnimationClip& AnimationClip::Float(const std::string& path, const std::string& property, float start,
                                    float duration, float to, Ease ease) {
    return Segment(Track(path, AnimatedProperty::Float, property), start, duration, {to, 0, 0}, ease);
}

AnimationClip& AnimationClip::SetActive(const std::string& path, float time, bool active) {
    auto& t = Track(path, AnimatedProperty::Active);
    // No hold key is needed, because Sample never blends an Active track.
    t.keys.push_back({std::max(0.0f, time), Vec3{active ? 1.0f : 0.0f, 0, 0}, Ease::Linear});
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string handler) {
    AnimationEvent e{std::max(0.0f, time), std::move(handler)};
    // Inserting after equal times lets simultaneous events fire in the order they were added.
    auto pos = std::upper_bound(_events.begin(), _events.end(), e.time,
                                [](float t, const AnimationEvent& o) { return t < o.time; });
    _events.insert(pos, std::move(e));
    return *this;
}

}  // namespace engine
