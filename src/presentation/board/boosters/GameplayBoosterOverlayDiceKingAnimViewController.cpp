/*
 * Keeps the die's number and its text in step and starts its animations by state name; a missing
 * text or animator is passed over.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingAnimViewController.h"

void GameplayBoosterOverlayDiceKingAnimViewController::Init() {
    RefreshDiceNumber(0);
}

void GameplayBoosterOverlayDiceKingAnimViewController::RefreshDiceNumber(int number) {
    // Stored even when there is no text, so DiceNumber() still answers correctly.
    _diceNumber = number;
    if (_txtDiceNumber)
        _txtDiceNumber->SetText(std::to_string(number));
}

void GameplayBoosterOverlayDiceKingAnimViewController::PlayIdleAnimation() {
    Play(IdleState);
}

void GameplayBoosterOverlayDiceKingAnimViewController::PlayDistortionAnimation() {
    Play(DistortionState);
}

void GameplayBoosterOverlayDiceKingAnimViewController::Play(const char* state) {
    if (app::TimelineAnimator* animator = Animator())
        animator->Play(state);
}
