/*
 * Animates one mark of a row by scaling its transform and switching its object on or off. SetData
 * stores the wanted state, Init snaps the mark to it, and RefreshActiveState compares it with the
 * object's active flag to choose between growing and shrinking. The animations share one sequence,
 * so each kills the one before it; otherwise two would write the same scale.
 */
#include "presentation/game/progress/GameplayMoveLimitItemUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/rules/match/GameplayAnimationConfig.h"

namespace {
// A pop overshoots to 1.15 and settles at 1. The shares add up to 0.99, so for a duration of 1 s
// it grows for 0.66 s, settles for 0.33 s and ends just inside its time.
constexpr float kPopScale = 1.15f;
constexpr float kGrowShare = 0.66f;
constexpr float kSettleShare = 0.33f;
}  // namespace

void GameplayMoveLimitItemUI::SetData(bool isActive, int index) {
    _isActive = isActive;
    _index = index;
}

bool GameplayMoveLimitItemUI::IsReadyShown() const {
    return _ready && _ready->gameObject().activeSelf();
}

void GameplayMoveLimitItemUI::Init() {
    _sequence.Kill();
    if (engine::Transform* ready = _ready.get()) {
        ready->SetLocalScale({1, 1, 1});
        ready->gameObject().SetActive(_isActive);
    }
}

void GameplayMoveLimitItemUI::RefreshActiveState() {
    if (!_ready)
        return;
    const bool shown = _ready->gameObject().activeSelf();
    if (_isActive && !shown)
        PlayActiveAnimation();
    else if (!_isActive && shown)
        PlayDeActiveAnimation();
}

void GameplayMoveLimitItemUI::PlayActiveAnimation() {
    engine::Transform& ready = *_ready;
    ready.gameObject().SetActive(true);
    const float d = GameplayAnimationConfig::PROGRESS_MOVELIMIT_ACTIVE_DURATION;
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::Tweens::Scale(ready, kPopScale, kGrowShare * d).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tweens::Scale(ready, 1.0f, kSettleShare * d).SetEase(engine::Ease::InCubic))
        .SetTarget(this);
}

// The object stays active while it shrinks, so that the shrink can be seen, and the completion
// callback sets its active flag. That callback holds a Ref and checks it, since the item or its
// mark may be gone by then.
void GameplayMoveLimitItemUI::PlayDeActiveAnimation() {
    engine::Transform& ready = *_ready;
    _sequence.Kill();
    engine::Ref<GameplayMoveLimitItemUI> self(this);
    // The mark keeps its zero scale, so a move given back later grows from nothing.
    _sequence = engine::Sequence::Create();
    _sequence
        .Append(
            engine::Tweens::Scale(ready, 0.0f, GameplayAnimationConfig::PROGRESS_MOVELIMIT_DEACTIVE_DURATION)
                .SetEase(engine::Ease::OutCubic))
        .OnComplete([self] {
            if (GameplayMoveLimitItemUI* item = self.get(); item && item->_ready)
                item->_ready->gameObject().SetActive(item->_isActive);
        })
        .SetTarget(this);
}

void GameplayMoveLimitItemUI::PlayInitialActiveAnimation(int totalMoveCount, std::function<void()> done) {
    // Without a mark, or with a count of zero or less, nothing plays and `done` is not called. The
    // check also keeps the division below from meeting a zero.
    if (!_ready || totalMoveCount <= 0)
        return;
    engine::Transform& ready = *_ready;
    ready.gameObject().SetActive(_isActive);
    // The row's time is split evenly: with 10 moves each item gets a tenth of it. The sequence is
    // built for a spent move too, so it carries `done` in the same way.
    const float d =
        GameplayAnimationConfig::GAMEPLAY_PROGRESSINFO_INIT_DURATION / static_cast<float>(totalMoveCount);
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::Tweens::Scale(ready, kPopScale, kGrowShare * d).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tweens::Scale(ready, 1.0f, kSettleShare * d).SetEase(engine::Ease::InCubic))
        .OnComplete(std::move(done))
        .SetTarget(this);
}
