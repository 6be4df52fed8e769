#pragma once
// An authored clip for the animator: a short timeline of moves on the parts of an object (found by
// child path from the animated object; "" is the object itself), and events at times that call named
// handlers. Each move runs from the value the part had before it (its rest value when the move is the
// first on that part and property) to its end value, like a tween, so clips read as the timelines the
// views describe:
//
//   auto open = std::make_shared<engine::AnimationClip>("Open");
//   open->Scale("Flag", 0, 0.3f, {1.2f, 1.2f, 1}, engine::Ease::OutBack)
//       .Scale("Flag", 0.3f, 0.2f, {1, 1, 1})
//       .Event(0.25f, "OnCheckeredFlagOpenAnimationMiddle")
//       .Event(0.5f, "OnCheckeredFlagOpenAnimationCompleted");
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    LocalEuler,  // degrees, interpolated as given (full turns count)
    Active,      // steps: on when the value's x is above 0.5
    Float,       // a named float of a component on the part (Animator::RegisterFloatProperty)
};

struct AnimationKey {
    float time = 0;
    std::optional<Vec3> value;  // none: hold the value the part had before
    Ease ease = Ease::Linear;   // the curve from the previous key to this one
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::string floatName;           // for Float
    std::vector<AnimationKey> keys;  // in time order

    // The value at a time, starting from `rest` before the first key.
    Vec3 Sample(float time, Vec3 rest) const;
};

struct AnimationEvent {
    float time = 0;
    std::string handler;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

    const std::string& name() const { return _name; }
    bool loop() const { return _loop; }
    // The authored length, or the time of the last key or event when none was set.
    float length() const;
    AnimationClip& SetLength(float seconds);
    AnimationClip& SetLoop(bool loop);

    // Moves from `start` over `duration` to `to` (the previous value holds until `start`).
    AnimationClip& Move(const std::string& path, float start, float duration, Vec3 to,
                        Ease ease = Ease::Linear);
    AnimationClip& Scale(const std::string& path, float start, float duration, Vec3 to,
                         Ease ease = Ease::Linear);
    AnimationClip& Rotate(const std::string& path, float start, float duration, Vec3 eulerTo,
                          Ease ease = Ease::Linear);
    AnimationClip& Float(const std::string& path, const std::string& property, float start, float duration,
                         float to, Ease ease = Ease::Linear);
    AnimationClip& SetActive(const std::string& path, float time, bool active);
    AnimationClip& Event(float time, std::string handler);

    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    const std::vector<AnimationEvent>& events() const { return _events; }  // in time order

private:
    AnimationTrack& Track(const std::string& path, AnimatedProperty property,
                          const std::string& floatName = {});
    AnimationClip& Segment(AnimationTrack& track, float start, float duration, Vec3 to, Ease ease);

    std::string _name;
    bool _loop = false;
    float _length = -1;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
