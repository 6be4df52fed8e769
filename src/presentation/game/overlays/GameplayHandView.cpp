/*
 * Runs the guide hand as a loop of tweens over one content object: a show request fades the hand
 * in, the fade's end starts the move, the move's end starts a fade-out, and that fade's end shows
 * the hand again. The steps call each other through completion callbacks, and each callback checks
 * a lifetime token before it touches the view. The playing flag stays true through the whole loop
 * and only the hide without a callback clears it. SetParts has to come first, since without hand
 * and content neither showing nor hiding does anything.
 */
#include "presentation/game/overlays/GameplayHandView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/scene/GameSceneContext.h"

void GameplayHandView::SetParts(engine::Image* hand, engine::GameObject* content,
                                engine::Animator* animator) {
    _imgHand = hand;
    _content = content;
    _animator = animator;
}

void GameplayHandView::Init() {
    if (engine::GameObject* content = _content.get())
        content->SetActive(false);
}

bool GameplayHandView::AllowPlayShowHandAnimation() const {
    const bool enabled = GameSceneContext::Current().GetPreferenceInt(
                             PresentationConfig::GUIDE_HAND_SETTING_NAME,
                             PresentationConfig::GUIDE_HAND_SETTING_DEFAULT_VALUE) == 1;
    // The flag refuses a second show while a loop runs, and both ends of the swap must be known
    // because the move needs a start and a target.
    return enabled && !_isHandAnimationPlaying && _model &&
           _model->MatchStateValue() == MatchState::WaitingInput &&
           _model->CachedValidSelectedBoardTileData() && _model->CachedValidSwitchedBoardTileData();
}

bool GameplayHandView::AllowPlayHideHandAnimation() const {
    return _isHandAnimationPlaying && _content && _content->activeSelf();
}

void GameplayHandView::OnMatchStateChanged(MatchState) {
    if (AllowPlayHideHandAnimation())
        PlayHideHandAnimation(nullptr);
}

void GameplayHandView::PlayShowHandAnimation(engine::Vec3 position) {
    engine::Image* hand = _imgHand.get();
    engine::GameObject* content = _content.get();
    if (!hand || !content)
        return;
    // Tweens left from an earlier pass are stopped first, or they would go on changing the alpha
    // and position set below.
    engine::Tweens::Kill(hand);
    _handMoveAnimationSequence.Kill();
    content->transform().SetPosition(position);
    // Alpha goes to 0 before the content is activated, so the hand does not flash at full strength
    // ahead of its fade-in.
    hand->SetAlpha(0);
    content->SetActive(true);
    _isHandAnimationPlaying = true;
    engine::LifetimeToken alive = Lifetime();
    engine::Tweens::Fade(*hand, 1, PresentationConfig::HAND_SHOW_ANIMATION_DURATION)
        .OnComplete([this, alive] {
            if (!alive.expired())
                PlayMoveHandAcrossTilesAnimation();
        });
}

void GameplayHandView::PlayMoveHandAcrossTilesAnimation() {
    engine::GameObject* content = _content.get();
    if (!content || !_model)
        return;
    const std::vector<engine::Vec3> positions = _model->GetCachedValidBoardTilePositions();
    // The swap is gone: the hand stays where it is until it is hidden.
    if (positions.empty())
        return;
    // Positions are read anew on each pass, so the hand jumps to the swap's current first tile
    // even if it was shown elsewhere.
    content->transform().SetPosition(positions.front());
    if (engine::Animator* animator = _animator.get())
        animator->SetBool("Move", false);
    _handMoveAnimationSequence.Kill();
    _handMoveAnimationSequence = engine::Sequence::Create();
    const float single = PresentationConfig::HAND_MOVE_ACROSS_TILES_ANIMATION_SINGLE_TILE_DURATION;
    // Each leg starts when the one before it ends: with two positions there is a single leg,
    // inserted at 0 s; a third would start after one tile's duration.
    for (std::size_t k = 1; k < positions.size(); ++k)
        _handMoveAnimationSequence.Insert(
            static_cast<float>(k - 1) * single,
            engine::Tweens::Move(content->transform(), positions[k], single).SetEase(engine::Ease::Linear));
    engine::LifetimeToken alive = Lifetime();
    // Copied by value because the positions vector is gone by the time the sequence completes.
    const engine::Vec3 first = positions.front();
    _handMoveAnimationSequence.OnComplete([this, alive, first] {
        if (alive.expired())
            return;
        PlayHideHandAnimation([this, alive, first] {
            if (!alive.expired())
                PlayShowHandAnimation(first);
        });
    });
}

void GameplayHandView::PlayHideHandAnimation(std::function<void()> callback) {
    engine::Image* hand = _imgHand.get();
    engine::GameObject* content = _content.get();
    if (!hand || !content)
        return;
    if (callback) {
        hand->SetAlpha(1);
        engine::LifetimeToken alive = Lifetime();
        engine::Tweens::Fade(*hand, 0, PresentationConfig::HAND_HIDE_ANIMATION_DURATION)
            .OnComplete([this, alive, callback = std::move(callback)] {
                if (alive.expired())
                    return;
                if (engine::GameObject* c = _content.get())
                    c->SetActive(false);
                if (engine::Image* h = _imgHand.get())
                    h->SetAlpha(1);
                // Runs last, as the restart it triggers sets alpha to 0 and activates the content
                // again, which the lines above would undo.
                callback();
            });
        return;
    }
    // Killing comes before hiding so that no running fade or move works on a hand that has been
    // put away.
    KillAnimations();
    content->SetActive(false);
    if (engine::Animator* animator = _animator.get())
        animator->Rebind();
    _isHandAnimationPlaying = false;
}

void GameplayHandView::KillAnimations() {
    if (engine::GameObject* content = _content.get())
        engine::Tweens::Kill(&content->transform());
    if (engine::Image* hand = _imgHand.get())
        engine::Tweens::Kill(hand);
    _handMoveAnimationSequence.Kill();
}
