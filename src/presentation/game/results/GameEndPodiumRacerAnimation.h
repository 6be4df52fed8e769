#pragma once
// A horse on the results podium: dressed in its racer's horse, it appears once, then loops a random run
// of plain idles followed by one idle-stand for as long as it is shown. The winner whinnies each time it
// stands, unless its page muted it (the play-level popup is open, or the player is leaving) or the
// curtain is up.
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "game/mode/session/GameplayRacerData.h"

class GameEndPodiumRacerAnimationData : public framework::ZBehaviourData {
public:
    GameEndPodiumRacerAnimationData(GameplayRacerDataPtr racerData, bool isCanPlayAudio)
        : RacerData(std::move(racerData)), IsCanPlayAudio(isCanPlayAudio) {}
    GameplayRacerDataPtr RacerData;
    bool IsCanPlayAudio;
};

class GameEndPodiumRacerAnimation : public framework::ZBehaviour<GameEndPodiumRacerAnimationData> {
public:
    // The skeleton plays on this component's object; the horse picture follows its root bone.
    void SetParts(engine::SkeletonAnimation* skeleton, engine::Image* horse);
    engine::SkeletonAnimation* Skeleton() const { return _skeleton.get(); }
    engine::Image* Horse() const { return _horse.get(); }

    void SetSkeletonSortingOrderToTutorial(int order);
    void SetSkeletonSortingOrderToDefault(int order);

    // The skeleton of the podium horse dressed in a horse's skin; one per skin, made on first use.
    static std::shared_ptr<const engine::SkeletonData> SkeletonFor(const std::string& skin);
    // The idles before each idle-stand: every whole number below a draw between the configured bounds.
    static int IdleCount(float draw);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }

private:
    void InitSkeletonData();
    void RefreshSkeletonLoopAnimation();
    void OnSkeletonIdleStandAnimationStart();
    void StopWatching();

    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::Image> _horse;
    // The picture's own canvas while a tutorial step lifts the podium above its dim.
    engine::Ref<engine::Canvas> _tutorialCanvas;
    engine::TrackEntryPtr _skeletonIdleStandAnimationTrackEntry;
    engine::Signal<engine::TrackEntry&>::Id _watch = 0;
};
