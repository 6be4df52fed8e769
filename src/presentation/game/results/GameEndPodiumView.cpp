/*
 * Fills the podium page when it is shown or refreshed, switches on the race-finished text, and on
 * hiding stops those horse animations that are still visible.
 */
#include "presentation/game/results/GameEndPodiumView.h"

void GameEndPodiumView::OnShow() {
    InitContainers();
    RefreshText();
    InitSkeleton();
}

void GameEndPodiumView::OnRefresh() {
    RefreshText();
    RefreshPodiumRacerSkeleton();
    RefreshTropyRewardList();
}

void GameEndPodiumView::InitContainers() {
    // The labels are hidden before the reward list is refreshed, so hiding them cannot undo what
    // the refresh sets.
    for (engine::GameObject* content : _parts.trophyRewardContents)
        if (content)
            content->SetActive(false);
    RefreshTropyRewardList();
}

void GameEndPodiumView::OnAllRacersFinished() {
    if (_parts.raceFinished)
        _parts.raceFinished->gameObject().SetActive(true);
}

void GameEndPodiumView::OnHide() {
    for (GameEndPodiumRacerAnimation* animation : _parts.podiumRacerAnimations)
        if (animation && animation->Visible())
            animation->Hide();
}
