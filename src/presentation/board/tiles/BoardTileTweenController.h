#pragma once
// Builds a board tile's bounces and swaps from their requests, starts each at once and hands it back. It
// keeps nothing: the tween library runs a sequence to its end, and the tweens belong to the transforms
// and the picture they move, so a tile view that goes back to its pool takes them with it.
//
// Bounces squash and stretch the y scale of the request's transform only:
//
//   offset   full bounce   half bounce   length   ease
//   0        y -> 0.4      y -> 0.6      0.2 d    sine out
//   0.2 d    y -> 1        y -> 1        0.2 d    sine in
//   0.4 d    y -> 0.8      y -> 0.8      0.3 d    sine out
//   0.7 d    y -> 1        y -> 1        0.3 d    sine in
//
// A swap lasts T = 0.2 s (Switch, MoveSelected) or 0.4 s (SwitchAndBack). The dragged tile bounces over
// T/2 and is drawn one order in front of its base while the other sits one behind; in a swap there and
// back the two cross at each midpoint, so the other tile is in front on its way over and the dragged one
// again on the way back. Both end at the base order. Two tiles on the same spot only bounce.
#include "engine/anim/Tween.h"
#include "presentation/board/tiles/SequenceData.h"

class BoardTileTweenController {
public:
    // By the request's type; none for a type it does not know.
    engine::Sequence PlaySequenceAnimation(const SequenceData& data);
    engine::Sequence PlayInitialSettleSequence(const InitialSettleSequenceData& data);
    engine::Sequence PlaySelectedSequence(const SelectedSequenceData& data);
    engine::Sequence PlaySwitchSequence(const SwitchSequenceData& data);

    static engine::Sequence FullBounceSequence(engine::Transform& transform, float duration);
    static engine::Sequence HalfBounceSequence(engine::Transform& transform, float duration);
};
