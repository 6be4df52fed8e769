#pragma once
// Plays a skeleton's animations on tracks and poses one child object per bone, so a renderer can
// draw each slot's attachment at its bone (DrawList). Track 0 is the base; higher tracks override
// the bones their animations move.
//
//   skeleton->initialSkinName = horse.DefaultName;
//   skeleton->Initialize(true);
//   skeleton->SetAnimation(0, "Idle", false);
//   auto stand = skeleton->AddAnimation(0, "IdleStand", false, 0);   // after Idle has played
//   stand->Start.Connect([](engine::TrackEntry& e) { ... });
//
// An entry set or queued during a frame starts (its Start is raised) in the skeleton's next update
// and moves from the frame after it is set, like tweens and animator states.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

class TrackEntry {
public:
    // Empty for the empty animation.
    const std::string& animationName() const { return _name; }
    const SkeletonAnimationClip* animation() const { return _clip; }
    bool IsEmptyAnimation() const { return _clip == nullptr; }
    int trackIndex() const { return _track; }
    bool loop() const { return _loop; }
    float delay() const { return static_cast<float>(_delay); }
    // Seconds this entry has played (its own time scale applied); negative while it waits to begin.
    float TrackTime() const { return static_cast<float>(_trackTime); }
    void SetTrackTime(float seconds);
    // Where in its animation it is (wrapped for loops, held at the end otherwise).
    float AnimationTime() const;
    float Duration() const;
    // A non-looping entry that has reached its end (it holds its last pose).
    bool IsComplete() const;

    float timeScale = 1;

    Signal<TrackEntry&> Start;     // when it becomes the track's current entry
    Signal<TrackEntry&> Complete;  // at the end of every loop (once for a non-looping entry)
    Signal<TrackEntry&, const std::string&> Event;

private:
    friend class SkeletonAnimation;
    std::string _name;
    const SkeletonAnimationClip* _clip = nullptr;
    int _track = 0;
    bool _loop = false;
    double _delay = 0;
    double _trackTime = 0;
    double _trigger = 0;  // for a queued entry: the previous entry's track time at which it begins
    double _mix = 0;      // for the empty animation: how long it takes to return to the set-up pose
    bool _started = false;
    std::int64_t _setFrame = -1;
    struct BonePose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    std::vector<BonePose> _from;  // the pose the empty animation fades out of
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimation : public Component {
public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return _data.get(); }

    // The skin dressed at Initialize.
    std::string initialSkinName;
    // Builds the bone objects in their set-up pose and clears the tracks. Without overwrite an
    // initialised skeleton is left as it is.
    void Initialize(bool overwrite);
    bool valid() const { return _built; }
    // Unknown skins warn and change nothing.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return _skin; }

    // Replaces what the track plays (its queue too). Unknown names warn and answer null.
    TrackEntryPtr SetAnimation(int track, const std::string& animation, bool loop);
    // Queues after the track's last entry. A delay of 0 or less begins it when the previous entry
    // ends (a looping one: at the end of the loop it is in) plus the delay; a positive delay begins
    // it that long after the previous entry began. On an empty track it begins after the delay.
    TrackEntryPtr AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Fades the track back to the set-up pose over mixDuration, then leaves it empty.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    void ClearTracks();
    void ClearTrack(int track);
    TrackEntryPtr GetCurrent(int track) const;

    float timeScale = 1;

    // For the renderer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool rendererEnabled = true;
    Transform* Bone(const std::string& name) const;
    struct DrawItem {
        const SkeletonSlot* slot;
        Transform* bone;
        const SkeletonAttachment* attachment;
    };
    // Slots back to front with what they show in the current skin (slots with nothing are left out).
    std::vector<DrawItem> DrawList() const;

protected:
    void Update() override;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    using BonePose = TrackEntry::BonePose;

    void EnsureInitialized();
    TrackEntryPtr MakeEntry(int track, const std::string& animation, bool loop, bool* ok);
    Track& TrackAt(int track);
    void AdvanceTrack(int index, double dt);
    bool Begin(int index, const TrackEntryPtr& e);
    bool FireTimeline(int index, const TrackEntryPtr& e, double from, double to);
    void Pose();

    std::shared_ptr<const SkeletonData> _data;
    std::string _skin = "default";
    bool _built = false;
    std::vector<Transform*> _bones;
    std::vector<LifetimeToken> _boneLife;
    std::vector<BonePose> _pose;
    std::vector<Track> _tracks;
};

}  // namespace engine
