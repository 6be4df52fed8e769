/*
 * Defines the two animation states of a booster card in code and moves the card's animator between
 * them. The card installs the result of Controller on its Animator, and this component, on the
 * same object, later finds that Animator and plays states by hash. Awake fills the hashes, so it
 * has to run before a state is played.
 */
#include "presentation/lobby/booster/BoosterItemAnimViewController.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"

std::shared_ptr<const engine::AnimatorController> BoosterItemAnimViewController::Controller(
    const char* tilePath) {
    const std::string path = tilePath;
    auto normal = std::make_shared<engine::AnimationClip>(NormalState);
    // Eases to full size over 0.15 seconds instead of snapping, so a tile caught in mid-pulse
    // shrinks back smoothly.
    normal->Scale(path, 0, 0.15f, {1, 1, 1}, engine::Ease::OutQuad);
    auto selected = std::make_shared<engine::AnimationClip>(SelectedState, true);
    // With a period of 1.2 the tile grows to 1.06 from 0 to 0.6 seconds and returns to 1 from 0.6
    // to 1.2, so one pulse ends at the scale where the next begins.
    const float half = SelectedPulsePeriod / 2;
    selected->Scale(path, 0, half, {SelectedPulseScale, SelectedPulseScale, 1}, engine::Ease::InOutQuad)
        .Scale(path, half, half, {1, 1, 1}, engine::Ease::InOutQuad);
    auto controller = std::make_shared<engine::AnimatorController>("BoosterItem");
    const int base = controller->AddLayer("Base");
    controller->AddState(base, NormalState, normal);
    controller->AddState(base, SelectedState, selected);
    return controller;
}

void BoosterItemAnimViewController::Awake() {
    _normalStateAnimHash = engine::Animator::StringToHash(NormalState);
    _selectedStateAnimHash = engine::Animator::StringToHash(SelectedState);
}

// Looked up on first use and cached; while none is found, each call looks again.
engine::Animator* BoosterItemAnimViewController::Animator() {
    if (!_animator)
        _animator = gameObject().GetComponent<engine::Animator>();
    return _animator.get();
}

// The name serves the check and the hash the play call, so both must stand for the same state.
// Layer 0 is the "Base" layer added in Controller.
void BoosterItemAnimViewController::Play(const char* state, int hash) {
    engine::Animator* animator = Animator();
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(state))
        return;
    animator->Play(hash, 0);
}

void BoosterItemAnimViewController::PlayNormalStateAnimation() {
    Play(NormalState, _normalStateAnimHash);
}

void BoosterItemAnimViewController::PlaySelectedStateAnimation() {
    Play(SelectedState, _selectedStateAnimHash);
}

void BoosterItemAnimViewController::RebindAnimator() {
    if (engine::Animator* animator = Animator())
        animator->Rebind();
}

void BoosterItemAnimViewController::RefreshState(BoosterItemState state) {
    switch (state) {
        case BoosterItemState::Normal:
        case BoosterItemState::Locked:
            PlayNormalStateAnimation();
            break;
        case BoosterItemState::Selected:
            PlaySelectedStateAnimation();
            break;
        case BoosterItemState::UnlockNow:
            break;
    }
}
