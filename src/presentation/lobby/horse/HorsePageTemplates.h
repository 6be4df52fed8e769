#pragma once
// The object templates of the horse page's parts, drawn from the baked interface art: the active
// horse's panel, the horse list and its horse card. Each builder makes the object tree with its
// components, hands the view its widgets and returns the view.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class HorseIdleRig;
class HorseInfoView;
class HorseItemView;
class HorseRatingInfoComponent;
class HorseSelectionMenuView;

struct HorsePageTemplates {
    // The horse list's grid: cards three to a row, each in its cell, below a margin.
    static constexpr int CardColumns = 3;
    static constexpr engine::Vec2 CardSize{284, 404};
    static constexpr engine::Vec2 CardPitch{302, 424};
    static constexpr float CardTopMargin = 16;

    // The panel in the rectangle of the page's upper half, over the slot machine.
    static HorseInfoView* BuildHorseInfoView(engine::RectTransform* area);
    // The list over the rectangle of the page's content.
    static HorseSelectionMenuView* BuildHorseSelectionMenuView(engine::RectTransform* area);
    static HorseItemView* BuildHorseItemView(engine::RectTransform* container);

    // A horse's rating badge of `size` canvas px centred at pos: the rarity's ring, the rating plate
    // with its number and the class shield at its foot. Hidden pieces get their art when it is shown.
    static HorseRatingInfoComponent* BuildRatingBadge(engine::Transform* parent, engine::Vec2 pos,
                                                      float size);
    // The idle loop that moves `picture`, on a skeleton object under parent.
    static HorseIdleRig* IdleRig(engine::Transform* parent, engine::RectTransform* picture);
};
