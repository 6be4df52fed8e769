#pragma once
// The guide hand over a valid swap: it fades in over the tile to pick up (0.3 s), slides to the tile to
// swap it with (0.4 s), fades out (0.3 s) and starts again, until a hide request or any change of the
// board play's state stops it at once. The player's "GuideHandSetting" choice is read at every request.
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/mvc/ZView.h"
#include "presentation/game/overlays/GameplayHandModel.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

class GameplayHandView : public framework::ZView<GameplayHandModel, GameplayHandModelData> {
public:
    void SetParts(engine::Image* hand, engine::GameObject* content, engine::Animator* animator);

    bool AllowPlayShowHandAnimation() const;
    bool AllowPlayHideHandAnimation() const;
    void PlayShowHandAnimation(engine::Vec3 position);
    void PlayMoveHandAcrossTilesAnimation();
    // With a callback: fades out, then runs it; without: hides at once and stops the cycle.
    void PlayHideHandAnimation(std::function<void()> callback);

    void OnMatchStateChanged(MatchState state);
    bool IsHandAnimationPlaying() const { return _isHandAnimationPlaying; }
    engine::GameObject* Content() const { return _content.get(); }
    engine::Image* HandImage() const { return _imgHand.get(); }

    void Init();

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    void OnDestroy() override { KillAnimations(); }
    bool WantsUpdate() const override { return false; }

private:
    void KillAnimations();

    engine::Ref<engine::Image> _imgHand;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Animator> _animator;
    engine::Sequence _handMoveAnimationSequence;
    bool _isHandAnimationPlaying = false;
};
