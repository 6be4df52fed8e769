#pragma once
// One banner of the round info overlay: it plays its init, idle and hide states on its own layer of the
// overlay's animator. Hiding leaves a banner that is idle or already hiding alone, so a hide asked for
// twice does not replay the clip.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

class RoundInfoBannerAnimView {
public:
    RoundInfoBannerAnimView() = default;
    // The states are named <prefix>Idle, <prefix>Init and <prefix>Hide.
    RoundInfoBannerAnimView(engine::Animator* animator, int layer, const std::string& prefix);

    void InitLayerWeight();
    void PlayIdleAnimation();
    void PlayInitAnimation();
    void PlayHideAnimation();

    int Layer() const { return _layer; }
    // The state its layer is in, by name; empty without an animator.
    bool IsIn(const std::string& suffix) const;
    const std::string& Prefix() const { return _prefix; }

private:
    engine::Ref<engine::Animator> _animator;
    int _layer = 0;
    std::string _prefix;
    int _idleHash = 0, _initHash = 0, _hideHash = 0;
};
