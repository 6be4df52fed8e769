/*
 * Plays a banner's states through hashes that the constructor works out once from prefix and state
 * name. Each call looks the animator up again through the held reference, and without one it
 * changes nothing.
 */
#include "presentation/game/overlays/RoundInfoBannerAnimView.h"

RoundInfoBannerAnimView::RoundInfoBannerAnimView(engine::Animator* animator, int layer,
                                                 const std::string& prefix)
    : _animator(animator),
      _layer(layer),
      _prefix(prefix),
      _idleHash(engine::Animator::StringToHash(prefix + "Idle")),
      _initHash(engine::Animator::StringToHash(prefix + "Init")),
      _hideHash(engine::Animator::StringToHash(prefix + "Hide")) {}

void RoundInfoBannerAnimView::InitLayerWeight() {
    if (engine::Animator* animator = _animator.get())
        animator->SetLayerWeight(_layer, 1);
}

void RoundInfoBannerAnimView::PlayIdleAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play(_idleHash, _layer);
}

void RoundInfoBannerAnimView::PlayInitAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play(_initHash, _layer);
}

void RoundInfoBannerAnimView::PlayHideAnimation() {
    engine::Animator* animator = _animator.get();
    if (!animator)
        return;
    // A layer still in its init state passes this check, so a hide can cut a pop in short.
    const int current = animator->GetCurrentAnimatorStateInfo(_layer).shortNameHash;
    if (current != _idleHash && current != _hideHash)
        animator->Play(_hideHash, _layer);
}

bool RoundInfoBannerAnimView::IsIn(const std::string& suffix) const {
    const engine::Animator* animator = _animator.get();
    // Joining and hashing here lets a caller ask for states beyond the three hashed up front:
    // prefix "Sprint" with suffix "Idle" compares against "SprintIdle".
    return animator && animator->GetCurrentAnimatorStateInfo(_layer).shortNameHash ==
                           engine::Animator::StringToHash(_prefix + suffix);
}
