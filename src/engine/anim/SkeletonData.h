#pragma once
// An authored skeleton: bones in a tree with their set-up pose, slots (the drawn pieces, back to
// front) fastened to bones, skins that dress the slots with sprites, and named animations that turn,
// move and scale bones over time and raise events. SkeletonAnimation poses child objects (one per
// bone) from it; a renderer draws each slot's attachment at its bone's transform.
//
//   auto horse = std::make_shared<engine::SkeletonData>("Horse");
//   int root = horse->AddBone("root", -1, {0, 0});
//   int body = horse->AddBone("body", root, {0, 1.1f});
//   int leg = horse->AddBone("legFront", body, {0.6f, -0.3f});
//   horse->AddSlot("legFront", leg);
//   horse->SetAttachment("Thunder", "legFront", {"Horse_Thunder_Leg", {0.2f, 0.9f}, {0, -0.45f}});
//   horse->AddAnimation("Run", 0.5f, true).Rotate("legFront", {{0, 35}, {0.25f, -35}, {0.5f, 35}});
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Rgba.h"
#include "engine/core/Math.h"

namespace engine {

struct SkeletonBone {
    std::string name;
    int parent = -1;
    Vec3 position{};     // set-up pose, local to the parent bone
    float rotation = 0;  // degrees about z
    Vec3 scale{1, 1, 1};
};

// What a slot shows: a sprite by name, its size in world units, where its centre sits and how it is
// turned relative to the bone, and a tint.
struct SkeletonAttachment {
    std::string sprite;
    Vec2 size{1, 1};
    Vec2 offset{};
    float rotation = 0;
    Rgba tint{};
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
};

struct SkeletonKey {
    float time = 0;
    Vec3 value{};
    Ease ease = Ease::Linear;  // the curve from the previous key to this one
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<SkeletonKey> keys;  // rotation in value.x (degrees); translation added to the set-up
                                    // position; scale multiplies the set-up scale
    Vec3 Sample(float time) const;
};

struct SkeletonEvent {
    float time = 0;
    std::string name;
};

class SkeletonData;

class SkeletonAnimationClip {
public:
    SkeletonAnimationClip(const SkeletonData* owner, std::string name, float duration, bool loop)
        : _owner(owner), _name(std::move(name)), _duration(duration), _loop(loop) {}

    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    // Whether the animation is authored as a loop; tracks decide for themselves when it plays.
    bool loop() const { return _loop; }

    struct Key {
        float time;
        float x, y = 0;
        Ease ease = Ease::Linear;
    };
    SkeletonAnimationClip& Rotate(const std::string& bone, std::vector<Key> keys);
    SkeletonAnimationClip& Translate(const std::string& bone, std::vector<Key> keys);
    SkeletonAnimationClip& Scale(const std::string& bone, std::vector<Key> keys);
    SkeletonAnimationClip& Event(float time, std::string name);

    const std::vector<BoneTimeline>& timelines() const { return _timelines; }
    const std::vector<SkeletonEvent>& events() const { return _events; }

private:
    SkeletonAnimationClip& Add(const std::string& bone, BoneTimeline::Kind kind, std::vector<Key> keys);
    const SkeletonData* _owner;
    std::string _name;
    float _duration;
    bool _loop;
    std::vector<BoneTimeline> _timelines;
    std::vector<SkeletonEvent> _events;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name = {}) : _name(std::move(name)) {}
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const std::string& name() const { return _name; }

    int AddBone(std::string name, int parent, Vec3 position, float rotation = 0, Vec3 scale = {1, 1, 1});
    // Slots are drawn in the order they are added (first at the back).
    int AddSlot(std::string name, int bone);
    // Dresses a slot in a skin; "default" is what every skin falls back to.
    void SetAttachment(const std::string& skin, const std::string& slot, SkeletonAttachment attachment);
    SkeletonAnimationClip& AddAnimation(std::string name, float duration, bool loop = false);

    const std::vector<SkeletonBone>& bones() const { return _bones; }
    const std::vector<SkeletonSlot>& slots() const { return _slots; }
    int FindBone(const std::string& name) const;
    const SkeletonAnimationClip* FindAnimation(const std::string& name) const;
    bool HasSkin(const std::string& skin) const;
    std::vector<std::string> SkinNames() const;
    // The slot's attachment in a skin, or the default skin's, or none.
    const SkeletonAttachment* Attachment(const std::string& skin, const std::string& slot) const;

private:
    std::string _name;
    std::vector<SkeletonBone> _bones;
    std::vector<SkeletonSlot> _slots;
    std::map<std::string, std::map<std::string, SkeletonAttachment>> _skins;
    std::vector<std::unique_ptr<SkeletonAnimationClip>> _animations;
};

}  // namespace engine
