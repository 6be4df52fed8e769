/*
 * Drives a horse picture from a small skeleton that is itself not drawn. Play builds the skeleton
 * data for one skin, starts the skeleton and queues a run of idles with a stand at its end. When
 * that stand starts, its handler queues the next run behind it, so the loop feeds itself until the
 * tracks are cleared. LateUpdate copies the body bone's movement onto the picture, relative to the
 * rest position taken in SetWidgets.
 */
#include "presentation/lobby/horse/HorseIdleRig.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

namespace {

constexpr const char* kBodyBone = "body";
constexpr const char* kBodySlot = "body";
// The breath of one idle, and the rear of the stand: how far the body lifts and turns, in canvas
// units and degrees.
constexpr float kIdleDuration = 1.2f;
constexpr float kIdleLift = 5;
constexpr float kIdleSwell = 1.025f;
constexpr float kStandDuration = 1.5f;
constexpr float kStandLift = 26;
constexpr float kStandTurn = 9;

}  // namespace

std::shared_ptr<const engine::SkeletonData> HorseIdleRig::SkeletonDataFor(const std::string& skin,
                                                                          const std::string& sprite) {
    auto data = std::make_shared<engine::SkeletonData>("HorseInfoRacer");
    const int root = data->AddBone("root", -1, {0, 0, 0});
    data->AddBone(kBodyBone, root, {0, 0, 0});
    data->AddSlot(kBodySlot, 1);
    data->SetAttachment(skin, kBodySlot, {sprite, {1, 1}, {}, 0, {}});
    using K = engine::SkeletonAnimationClip::Key;
    // The body is 5 units up and 1.025 times as tall at 0.6 s, and back at rest at 1.2 s. Starting
    // and ending on the same pose lets idles follow one another without a jump.
    data->AddAnimation(std::string(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE), kIdleDuration)
        .Translate(kBodyBone, {K{0, 0, 0}, K{kIdleDuration / 2, 0, kIdleLift, engine::Ease::InOutSine},
                               K{kIdleDuration, 0, 0, engine::Ease::InOutSine}})
        .Scale(kBodyBone, {K{0, 1, 1}, K{kIdleDuration / 2, 1, kIdleSwell, engine::Ease::InOutSine},
                           K{kIdleDuration, 1, 1, engine::Ease::InOutSine}});
    // The body reaches its full lift of 26 and turn of 9 degrees at 0.45 s, sinks to 20.8 and 6.3
    // by 0.9 s, swings past to -2 degrees at 1.25 s and ends at rest, ready for the next idle.
    data->AddAnimation(std::string(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE_STAND),
                       kStandDuration)
        .Translate(kBodyBone,
                   {K{0, 0, 0}, K{0.45f, -6, kStandLift, engine::Ease::OutQuad},
                    K{0.9f, -4, kStandLift * 0.8f}, K{kStandDuration, 0, 0, engine::Ease::InOutQuad}})
        .Rotate(kBodyBone,
                {K{0, 0}, K{0.45f, kStandTurn, 0, engine::Ease::OutQuad}, K{0.9f, kStandTurn * 0.7f},
                 K{1.25f, -2, 0, engine::Ease::InOutQuad}, K{kStandDuration, 0, 0, engine::Ease::OutQuad}});
    return data;
}

void HorseIdleRig::SetWidgets(engine::SkeletonAnimation* skeleton, engine::RectTransform* pose) {
    _skeleton = skeleton;
    _pose = pose;
    // Must be read while the picture stands at rest: LateUpdate adds the bone's offset to this
    // point, and Stop returns to it.
    if (pose)
        _poseRest = pose->anchoredPosition();
}

void HorseIdleRig::Play(const std::string& skin, const std::string& sprite) {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton)
        return;
    skeleton->SetSkeletonData(SkeletonDataFor(skin, sprite));
    // Set before Initialize, so that the skeleton starts out in this skin.
    skeleton->initialSkinName = skin;
    skeleton->rendererEnabled = false;  // the picture that follows the bone is what is drawn
    skeleton->Initialize(true);
    // Comes last, so the entries go onto the skeleton just started.
    QueueLoop();
}

void HorseIdleRig::ChangeSkin(const std::string& skin, const std::string& sprite) {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton)
        return;
    // Data from SkeletonDataFor holds a single skin, so a new skin name needs new data and a
    // restart. With the same name the tracks run on and the sprite argument is not used.
    if (skeleton->skeletonData() && !skeleton->skeletonData()->HasSkin(skin)) {
        Play(skin, sprite);
        return;
    }
    skeleton->SetSkin(skin);
}

void HorseIdleRig::Stop() {
    if (engine::SkeletonAnimation* skeleton = _skeleton.get())
        skeleton->ClearTracks();
    if (engine::RectTransform* pose = _pose.get()) {
        pose->SetAnchoredPosition(_poseRest);
        pose->SetLocalRotation({});
        pose->SetLocalScale({1, 1, 1});
    }
}

void HorseIdleRig::QueueLoop() {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton)
        return;
    const auto& interval = PresentationConfig::HorseInfoSkeletonStandIdleAnimationIntervalConfig;
    const float r = engine::Random::Range(interval.Min, interval.Max);
    // The idles are the drawn number rounded up: 2.5 gives three, as 0, 1 and 2 lie below it. A
    // draw of 0 goes straight to the stand.
    for (int i = 0; static_cast<float>(i) < r; ++i)
        skeleton->AddAnimation(0, std::string(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE), false,
                               0);
    engine::TrackEntryPtr stand = skeleton->AddAnimation(
        0, std::string(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE_STAND), false, 0);
    if (!stand)
        return;
    // The handler takes itself off its entry, so a stand never queues two loops.
    auto id = std::make_shared<engine::Signal<engine::TrackEntry&>::Id>(0);
    // The handler can outlive the rig, so it holds a checked reference. The id is shared because
    // it is filled in only once Connect has returned.
    engine::Ref<HorseIdleRig> self = this;
    *id = stand->Start.Connect([self, id](engine::TrackEntry& entry) {
        entry.Start.Disconnect(*id);
        if (HorseIdleRig* rig = self.get()) {
            // Queued while the stand is just beginning, so the next idles are waiting when it
            // ends.
            rig->QueueLoop();
            if (rig->IdleStandStarted)
                rig->IdleStandStarted();
        }
    });
}

void HorseIdleRig::LateUpdate() {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    engine::RectTransform* pose = _pose.get();
    engine::Transform* body = skeleton ? skeleton->Bone(kBodyBone) : nullptr;
    if (!pose || !body)
        return;
    const engine::Vec3 offset = body->localPosition();
    // The position is added to the rest point, while rotation and scale replace the picture's own.
    pose->SetAnchoredPosition({_poseRest.x + offset.x, _poseRest.y + offset.y});
    pose->SetLocalRotation(body->localRotation());
    pose->SetLocalScale(body->localScale());
}
