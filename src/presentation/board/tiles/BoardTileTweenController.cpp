/*
 * Turns requests into tween sequences: a request's type picks the builder, the builders share one
 * bounce shape, and the swap adds movement and drawing order to it. A request's delay is the
 * offset of its parts inside the sequence, so the sequence itself starts at once. Missing
 * transforms give an empty sequence. Changes of drawing order are relative steps while a swap
 * runs, and its end sets the fixed base order again.
 */
#include "presentation/board/tiles/BoardTileTweenController.h"

#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

namespace {

using Config = GameplayAnimationConfig;
using engine::Ease;

// The four parts follow each other without a gap and fill the duration: 0.2 + 0.2 + 0.3 + 0.3 = 1.
// For a duration of 0.1 they start at 0, 0.02, 0.04 and 0.07.
engine::Sequence Bounce(engine::Transform& transform, float duration, float squash) {
    return engine::Sequence::Create()
        .Insert(0, engine::Tweens::ScaleY(transform, squash, 0.2f * duration).SetEase(Ease::OutSine))
        .Insert(0.2f * duration, engine::Tweens::ScaleY(transform, 1, 0.2f * duration).SetEase(Ease::InSine))
        .Insert(0.4f * duration,
                engine::Tweens::ScaleY(transform, 0.8f, 0.3f * duration).SetEase(Ease::OutSine))
        .Insert(0.7f * duration, engine::Tweens::ScaleY(transform, 1, 0.3f * duration).SetEase(Ease::InSine))
        .SetTarget(&transform);
}

void ShiftOrder(engine::SpriteRenderer* renderer, int by) {
    if (renderer)
        renderer->SetSortingOrder(renderer->sortingOrder() + by);
}

engine::Vec3 OnBoard(engine::Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

engine::Sequence BoardTileTweenController::PlaySequenceAnimation(const SequenceData& data) {
    // The downcasts are unchecked, so a request's SequenceType must match the struct it really is.
    switch (data.SequenceType) {
        case SequenceType::Switch:
            return PlaySwitchSequence(static_cast<const SwitchSequenceData&>(data));
        case SequenceType::Selected:
            return PlaySelectedSequence(static_cast<const SelectedSequenceData&>(data));
        case SequenceType::InitialSettle:
            return PlayInitialSettleSequence(static_cast<const InitialSettleSequenceData&>(data));
    }
    return {};
}

engine::Sequence BoardTileTweenController::PlayInitialSettleSequence(const InitialSettleSequenceData& data) {
    if (!data.Transform)
        return {};
    return engine::Sequence::Create()
        .Insert(data.Delay,
                FullBounceSequence(*data.Transform, Config::BOARD_TILE_INITIALSETTLE_SEQUENCE_DURATION))
        .SetTarget(data.Transform);
}

engine::Sequence BoardTileTweenController::PlaySelectedSequence(const SelectedSequenceData& data) {
    if (!data.Transform)
        return {};
    return engine::Sequence::Create()
        .Insert(data.Delay,
                FullBounceSequence(*data.Transform, Config::BOARD_TILE_SELECTED_SEQUENCE_DURATION))
        .SetTarget(data.Transform);
}

engine::Sequence BoardTileTweenController::PlaySwitchSequence(const SwitchSequenceData& data) {
    if (!data.Transform || !data.MoveTransform)
        return {};
    const bool there = data.SwitchAnimationType == SwitchAnimationType::SwitchAndBack;
    const float T = there ? Config::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION
                          : Config::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
    engine::Sequence sequence = engine::Sequence::Create();
    // Filed under the mover, so completing or killing that transform's tweens by target reaches
    // the whole swap.
    sequence.SetTarget(data.MoveTransform);

    const engine::Vec2 gap = data.TargetPosition - data.DefaultPosition;
    // The limit is the smallest positive float, so in effect the two spots must coincide. This
    // path leaves before the drawing order is touched and so has nothing to restore.
    if (std::sqrt(gap.x * gap.x + gap.y * gap.y) <= std::numeric_limits<float>::denorm_min()) {
        sequence.Insert(data.Delay, FullBounceSequence(*data.Transform, T));
        return sequence;
    }

    const float h = 0.5f * T;
    engine::SpriteRenderer* renderer = data.BoardTileSpriteRenderer;
    // The dragged tile goes in front of the other one.
    const int lead = data.IsSelected ? 1 : -1;
    // Takes effect at the call, not after data.Delay, so the two tiles are already layered when
    // they start to move.
    ShiftOrder(renderer, lead);
    if (data.IsSelected)
        sequence.Insert(data.Delay, FullBounceSequence(*data.Transform, h));

    engine::Transform& mover = *data.MoveTransform;
    if (!there) {
        sequence.Insert(data.Delay,
                        engine::Tweens::Move(mover, OnBoard(data.TargetPosition), T).SetEase(Ease::OutSine));
    } else {
        // With T = 0.4 and no delay, the moves start at 0, 0.1, 0.2 and 0.3. The dragged tile's
        // offset from the base order goes +1, then -1 at 0.1, then +1 at 0.3; the other tile's is
        // the mirror image. Sine in up to the middle and sine out after it join at equal speed, so
        // the tile does not halt at the midpoint.
        const float q = 0.25f * T;
        const engine::Vec2 middle = (data.DefaultPosition + data.TargetPosition) * 0.5f;
        // At each midpoint the two tiles cross: the one behind comes to the front.
        sequence
            .Insert(data.Delay, engine::Tweens::Move(mover, OnBoard(middle), q)
                                    .SetEase(Ease::InSine)
                                    .OnComplete([renderer, lead] { ShiftOrder(renderer, -2 * lead); }))
            .Insert(data.Delay + q,
                    engine::Tweens::Move(mover, OnBoard(data.TargetPosition), q).SetEase(Ease::OutSine))
            .Insert(data.Delay + h, engine::Tweens::Move(mover, OnBoard(middle), q)
                                        .SetEase(Ease::InSine)
                                        .OnComplete([renderer, lead] { ShiftOrder(renderer, 2 * lead); }))
            .Insert(data.Delay + 0.75f * T,
                    engine::Tweens::Move(mover, OnBoard(data.DefaultPosition), q).SetEase(Ease::OutSine))
            .Insert(data.Delay + h, data.IsSelected ? HalfBounceSequence(*data.Transform, h)
                                                    : FullBounceSequence(*data.Transform, h));
    }
    // Sets the order outright instead of undoing the steps: a single move never steps back by
    // itself, and a swap there and back ends one step off.
    sequence.OnComplete([renderer] {
        if (renderer)
            renderer->SetSortingOrder(PresentationConfig::GAME_BOARD_TILE_SORTING_ORDER);
    });
    return sequence;
}

engine::Sequence BoardTileTweenController::FullBounceSequence(engine::Transform& transform, float duration) {
    return Bounce(transform, duration, 0.4f);
}

engine::Sequence BoardTileTweenController::HalfBounceSequence(engine::Transform& transform, float duration) {
    return Bounce(transform, duration, 0.6f);
}
