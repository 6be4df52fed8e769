/*
 * Passes state names to the animator, doing nothing when there is none.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenOctopusArmAnimViewController.h"

void GameplayBoosterOverlayKrakenOctopusArmAnimViewController::Play(const char* state) {
    if (app::TimelineAnimator* animator = Animator())
        animator->Play(state);
}
