/*
 * Builds and looks up the authored data that SkeletonAnimation plays. Bones and slots are referred
 * to by index in the order they were added, while skins, attachments and animations are found by
 * name. Bones must be added before the timelines that move them, because a clip turns the bone's
 * name into an index at once. Timeline keys and events are kept sorted by time as they are added,
 * and sampling relies on that order.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace engine {

Vec3 BoneTimeline::Sample(float time) const {
    // Neutral values, so a timeline without keys leaves the set-up pose unchanged.
    if (keys.empty())
        return kind == Kind::Scale ? Vec3{1, 1, 1} : Vec3{};
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const SkeletonKey& k = keys[i];
        // The first later key ends the segment. With linear keys 35 at 0 and -35 at 0.25, time
        // 0.125 gives 35 - 70 * 0.5 = 0.
        if (time < k.time) {
            const SkeletonKey& p = keys[i - 1];
            float span = k.time - p.time;
            float e = span > 0 ? EaseValue(k.ease, (time - p.time) / span) : 1.0f;
            return p.value + (k.value - p.value) * e;
        }
    }
    return keys.back().value;
}

SkeletonAnimationClip& SkeletonAnimationClip::Add(const std::string& bone, BoneTimeline::Kind kind,
                                                  std::vector<Key> keys) {
    int index = _owner->FindBone(bone);
    if (index < 0) {
        Console::Warning("Skeleton '" + _owner->name() + "' animation '" + _name + "': no bone '" + bone +
                         "'");
        // The clip is still returned, so a chain of calls goes on without this timeline.
        return *this;
    }
    BoneTimeline t;
    t.bone = index;
    t.kind = kind;
    for (const Key& k : keys)
        t.keys.push_back({k.time, {k.x, k.y, kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f}, k.ease});
    // Stable, so two later keys at the same time keep their given order and make a jump from the
    // first value to the second.
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const SkeletonKey& a, const SkeletonKey& b) { return a.time < b.time; });
    _timelines.push_back(std::move(t));
    return *this;
}

SkeletonAnimationClip& SkeletonAnimationClip::Rotate(const std::string& bone, std::vector<Key> keys) {
    return Add(bone, BoneTimeline::Kind::Rotate, std::move(keys));
}
SkeletonAnimationClip& SkeletonAnimationClip::Translate(const std::string& bone, std::vector<Key> keys) {
    return Add(bone, BoneTimeline::Kind::Translate, std::move(keys));
}
SkeletonAnimationClip& SkeletonAnimationClip::Scale(const std::string& bone, std::vector<Key> keys) {
    return Add(bone, BoneTimeline::Kind::Scale, std::move(keys));
}

SkeletonAnimationClip& SkeletonAnimationClip::Event(float time, std::string name) {
    // In a 0.5 second clip an event at 0.7 moves to 0.5, where playback can still reach it.
    SkeletonEvent e{std::clamp(time, 0.0f, _duration), std::move(name)};
    // Inserts after events of equal time, so those are raised in the order they were added.
    auto pos = std::upper_bound(_events.begin(), _events.end(), e.time,
                                [](float t, const SkeletonEvent& o) { return t < o.time; });
    _events.insert(pos, std::move(e));
    return *this;
}

int SkeletonData::AddBone(std::string name, int parent, Vec3 position, float rotation, Vec3 scale) {
    // A parent not yet added makes the bone a root. Parents therefore come before their children,
    // which Initialize needs when it creates the objects.
    if (parent >= static_cast<int>(_bones.size()))
        parent = -1;
    _bones.push_back({std::move(name), parent, position, rotation, scale});
    return static_cast<int>(_bones.size()) - 1;
}

int SkeletonData::AddSlot(std::string name, int bone) {
    _slots.push_back(
        {std::move(name), std::clamp(bone, 0, std::max(0, static_cast<int>(_bones.size()) - 1))});
    return static_cast<int>(_slots.size()) - 1;
}

void SkeletonData::SetAttachment(const std::string& skin, const std::string& slot,
                                 SkeletonAttachment attachment) {
    // Creates the skin on first use and replaces an earlier attachment; the slot name is not
    // checked.
    _skins[skin][slot] = std::move(attachment);
}

SkeletonAnimationClip& SkeletonData::AddAnimation(std::string name, float duration, bool loop) {
    // Each clip is allocated on its own, so the returned reference and the pointers held by track
    // entries stay valid when the list grows.
    _animations.push_back(
        std::make_unique<SkeletonAnimationClip>(this, std::move(name), std::max(0.0f, duration), loop));
    return *_animations.back();
}

// With duplicate names the first bone added wins.
int SkeletonData::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const SkeletonAnimationClip* SkeletonData::FindAnimation(const std::string& name) const {
    for (auto& a : _animations)
        if (a->name() == name)
            return a.get();
    return nullptr;
}

bool SkeletonData::HasSkin(const std::string& skin) const {
    return _skins.count(skin) > 0;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> out;
    for (auto& [name, slots] : _skins)
        out.push_back(name);
    return out;
}

const SkeletonAttachment* SkeletonData::Attachment(const std::string& skin, const std::string& slot) const {
    // The null second pass stands for the default skin, so a skin need only list the slots it
    // changes.
    for (const std::string* s : {&skin, static_cast<const std::string*>(nullptr)}) {
        auto it = _skins.find(s ? *s : std::string("default"));
        if (it == _skins.end())
            continue;
        auto a = it->second.find(slot);
        if (a != it->second.end())
            return &a->second;
    }
    return nullptr;
}

}  // namespace engine
