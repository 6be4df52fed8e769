#pragma once
// A horse that breathes through its idle loop and now and then rears up: a skeleton of one body bone
// plays "Idle" a drawn number of times (the horse page's idle interval), then "IdleStand", and again,
// for as long as it plays; the horse's picture follows the bone each frame. The horse page's panel and
// the horse detail popup both show their horse this way.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class SkeletonData;
}  // namespace engine

class HorseIdleRig : public engine::Component {
public:
    // The skeleton that plays and the picture that follows its body bone (either may be missing).
    void SetWidgets(engine::SkeletonAnimation* skeleton, engine::RectTransform* pose);

    // Dresses the skeleton in the horse's skin (its large picture), starts it again and queues the loop.
    void Play(const std::string& skin, const std::string& sprite);
    // Another horse: a skin the skeleton does not have starts the loop again on it; a known skin is
    // only put on.
    void ChangeSkin(const std::string& skin, const std::string& sprite);
    // Stops the loop; the picture goes back to its rest pose.
    void Stop();

    // Runs each time the horse rears up, once the next loop is queued.
    std::function<void()> IdleStandStarted;

    engine::SkeletonAnimation* Skeleton() const { return _skeleton.get(); }

    // The skeleton of the rig: a body bone that breathes in "Idle" and rears up in "IdleStand", with
    // the skin given dressing it in the sprite.
    static std::shared_ptr<const engine::SkeletonData> SkeletonDataFor(const std::string& skin,
                                                                       const std::string& sprite);

protected:
    void LateUpdate() override;

private:
    void QueueLoop();

    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::RectTransform> _pose;
    engine::Vec2 _poseRest{};
};
