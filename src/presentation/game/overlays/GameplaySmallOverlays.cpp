/*
 * Small overlay views that start an animator state, fit content to the screen's offsets, or switch
 * a tag on and off. Each does nothing to a part that is absent.
 */
#include "presentation/game/overlays/GameplaySmallOverlays.h"

#include "engine/ui/RectTransform.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/scenes/TimelineAnimator.h"
#include "services/screen/UIHelper.h"

void GameplayTryAgainOverlayView::PlayShowTryAgainAnimation() {
    // A state already playing is asked for again and keeps playing.
    if (app::TimelineAnimator* animator = _animator.get(); animator && animator->CurrentState() != ShowState)
        animator->Play(ShowState);
    GameSceneContext::Current().PlaySound(Sound);
}

void GameplayRaceFinishedOverlayView::PlayShowRaceFinishedAnimation() {
    if (app::TimelineAnimator* animator = _animator.get(); animator && animator->CurrentState() != ShowState)
        animator->Play(ShowState);
}

void GameplaySXTVOverlayView::ScaleContent() {
    engine::RectTransform* content = _rtContent.get();
    if (!content)
        return;
    // The max corner takes the right and top offsets and the min corner the left one. The bottom
    // offset stays 0.
    content->SetOffsetMax({app::UIHelper::GetRightOffset(), app::UIHelper::GetTopOffset()});
    content->SetOffsetMin({app::UIHelper::GetLeftOffset(), 0});
}

void GameplaySXTVOverlayView::RefreshLiveTag() {
    engine::GameObject* tag = _liveTag.get();
    if (!tag)
        return;
    const engine::GameObject* other = _liveTagSharedWith.get();
    // The tag gives way to the other one: it shows only when that one is absent or not active in
    // the hierarchy.
    const bool show = !other || !other->activeInHierarchy();
    if (tag->activeSelf() != show)
        tag->SetActive(show);
}
