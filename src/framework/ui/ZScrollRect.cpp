/*
 * Adds nested dragging, a limit on elastic over-drag and tweened moves to the engine's scroll
 * view. A drag's path is chosen when it begins: a locked view hands it to the nearest drag handler
 * above, a drag along an axis this view does not scroll goes to the ancestors, and any other
 * scrolls this view. The later drag and end calls read that choice from the stored target and
 * routing flag. Moves from code tween the content, by anchored position for target snaps and by
 * local position for the rest, and do nothing without a content.
 */
#include "framework/ui/ZScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"

namespace framework {

namespace {
engine::Ease PickEase(bool flash) {
    // False selects the default curve, not an abrupt move, so the snaps' ease argument picks
    // between two curves.
    return flash ? engine::Ease::Flash : engine::kDefaultEase;
}
}  // namespace

// ---- Drags ------------------------------------------------------------------------------------------

void ZScrollRect::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // The drag's direction is not known yet, so the views above are prepared too: OnBeginDrag may
    // still hand them the drag.
    engine::ExecuteEvents::ExecuteOnAncestors<engine::IInitializePotentialDragHandler>(
        &gameObject(), [&e](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    ScrollRect::OnInitializePotentialDrag(e);
}

// Left unused when locked, the wheel's turn goes on to the views above.
void ZScrollRect::OnScroll(engine::PointerEventData& e) {
    if (_isDraggable)
        ScrollRect::OnScroll(e);
}

void ZScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    if (!_isDraggable) {
        // As though the locked view were not there: the nearest view above takes the drag and applies
        // its own rules to it.
        engine::Transform* parent = transform().parent();
        // The search starts at the parent because this view is a drag handler itself and must not
        // be the answer. The target is kept so that the rest of the drag reaches the same object.
        _lockedDragTarget =
            parent ? engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(&parent->gameObject())
                   : nullptr;
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
            _lockedDragTarget.get(), [&e](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
        return;
    }
    // Gives LimitOverDrag a point to hold at from the first drag event on.
    _lastPointerPosition = e.position;
    const float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
    // Decided once for the whole drag. In a view that scrolls only vertically, a first delta of
    // (8, 3) goes to the ancestors and (3, 8) stays here; equal parts also stay, since both
    // comparisons are strict.
    if ((!horizontal && dx > dy) || (!vertical && dx < dy)) {
        _routeToParent = true;
        engine::ExecuteEvents::ExecuteOnAncestors<engine::IBeginDragHandler>(
            &gameObject(), [&e](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
    } else {
        _routeToParent = false;
        ScrollRect::OnBeginDrag(e);
    }
}

void ZScrollRect::OnDrag(engine::PointerEventData& e) {
    // Tested before the lock flag, so a drag that was handed over stays with its target even if
    // this view is unlocked halfway.
    if (engine::GameObject* above = _lockedDragTarget.get()) {
        engine::ExecuteEvents::Execute<engine::IDragHandler>(above,
                                                             [&e](engine::IDragHandler& h) { h.OnDrag(e); });
        return;
    }
    if (!_isDraggable)
        return;
    // The limit runs before the routing, so the ancestors also receive the adjusted position and
    // delta.
    LimitOverDrag(e);
    if (_routeToParent)
        engine::ExecuteEvents::ExecuteOnAncestors<engine::IDragHandler>(
            &gameObject(), [&e](engine::IDragHandler& h) { h.OnDrag(e); });
    else
        ScrollRect::OnDrag(e);
    // Must follow the limit: on a held axis the event now carries the held point, and that is what
    // has to be remembered, not the finger's real position.
    _lastPointerPosition = e.position;
}

void ZScrollRect::OnEndDrag(engine::PointerEventData& e) {
    // A handed-over drag also ends at its target, whatever the lock flag says by now, so that
    // object gets an end for the begin it received.
    if (engine::Ref<engine::GameObject> above = std::move(_lockedDragTarget); above) {
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(
            above.get(), [&e](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
        return;
    }
    if (!_isDraggable)
        return;
    if (_routeToParent)
        engine::ExecuteEvents::ExecuteOnAncestors<engine::IEndDragHandler>(
            &gameObject(), [&e](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
    else
        ScrollRect::OnEndDrag(e);
    _routeToParent = false;
}

// The event data is shared with the event system, which measures the next delta from the position
// held here: the finger has to come back past the held point before the content follows it again.
void ZScrollRect::LimitOverDrag(engine::PointerEventData& e) const {
    if (!_dragLimitOn || movementType != engine::MovementType::Elastic)
        return;
    engine::RectTransform* view = viewRect();
    engine::RectTransform* moving = content.get();
    if (!view || !moving)
        return;
    engine::Vec3 v[4], c[4];  // bottom-left, top-left, top-right, bottom-right
    view->GetWorldCorners(v);
    moving->GetWorldCorners(c);
    const float limit = _dragLimit;
    // Only content taller than the view is limited. With a limit of 50, a view top at 400 and a
    // content top at 340, the gap is 60: a delta of -5 is cancelled, while +5 passes, so the
    // content can be dragged back.
    if (vertical && moving->rect().height > v[1].y - v[0].y) {
        const bool pulledDown = e.delta.y <= 0 && v[1].y - c[1].y > limit;
        const bool pulledUp = e.delta.y > 0 && c[0].y - v[0].y > limit;
        if (pulledDown || pulledUp) {
            e.position.y = _lastPointerPosition.y;
            e.delta.y = 0;
        }
    }
    // The same rule sideways, with the right edges tested for a pull to the left and the left
    // edges for a pull to the right.
    if (horizontal && moving->rect().width > v[3].x - v[0].x) {
        const bool pulledLeft = e.delta.x <= 0 && v[3].x - c[3].x > limit;
        const bool pulledRight = e.delta.x > 0 && c[0].x - v[0].x > limit;
        if (pulledLeft || pulledRight) {
            e.position.x = _lastPointerPosition.x;
            e.delta.x = 0;
        }
    }
}

// ---- Moves from code ----------------------------------------------------------------------------------

void ZScrollRect::SnapToTarget(ZScrollRectSnapAlignment alignment, engine::RectTransform& target,
                               float duration, engine::Ease ease, Completion onComplete) {
    switch (alignment) {
        case ZScrollRectSnapAlignment::Vertical:
            SnapToVerticalTarget(target, duration, ease, std::move(onComplete));
            break;
        case ZScrollRectSnapAlignment::Horizontal:
            SnapToHorizontalTarget(target, duration, ease, std::move(onComplete));
            break;
    }
}

void ZScrollRect::SnapToVerticalTarget(engine::RectTransform& target, float duration, engine::Ease ease,
                                       Completion onComplete) {
    engine::RectTransform* moving = content.get();
    engine::RectTransform* view = viewRect();
    // No tween starts here, so onComplete is not called either.
    if (!moving || !view)
        return;
    // The furthest scroll, where the content's end meets the view's. With content 1000 high and a
    // view of 400 this is 600: a target at y -300 moves the content to 300, and one at -800 stops
    // at 600 instead of leaving a gap below.
    const float end = moving->rect().height - view->rect().height;
    const engine::Vec2 to{moving->anchoredPosition().x, std::min(end, -target.anchoredPosition().y)};
    engine::Tweens::AnchorPos(*moving, to, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

void ZScrollRect::SnapToHorizontalTarget(engine::RectTransform& target, float duration, engine::Ease ease,
                                         Completion onComplete) {
    engine::RectTransform* moving = content.get();
    engine::RectTransform* view = viewRect();
    if (!moving || !view)
        return;
    const float end = moving->rect().width - view->rect().width;
    // Content moves left to show what lies further right, hence the minus sign. With an end of
    // 600, a target at x 300 gives -300 and one at 800 gives -600; y keeps its present value.
    const engine::Vec2 to{-std::min(end, target.anchoredPosition().x), moving->anchoredPosition().y};
    engine::Tweens::AnchorPos(*moving, to, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

void ZScrollRect::LocalMoveX(float x, float duration, engine::Ease ease, std::function<void()> onComplete) {
    // Without a content the completion is dropped along with the move.
    if (engine::RectTransform* moving = content.get())
        engine::Tweens::LocalMoveX(*moving, x, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

// Takes no completion, so vertical snaps to the beginning or end raise no finished event, unlike
// the horizontal ones.
void ZScrollRect::LocalMoveY(float y, float duration, engine::Ease ease) {
    if (engine::RectTransform* moving = content.get())
        engine::Tweens::LocalMoveY(*moving, y, duration).SetEase(ease);
}

void ZScrollRect::Snap(ZScrollRectSnapAlignment alignment, ZScrollRectSnapLocation location, float duration,
                       bool ease) {
    const bool beginning = location == ZScrollRectSnapLocation::Beginning;
    if (alignment == ZScrollRectSnapAlignment::Horizontal)
        beginning ? HorizontalSnapToBeginning(duration, ease) : HorizontalSnapToEnd(duration, ease);
    else
        beginning ? VerticalSnapToBeginning(duration, ease) : VerticalSnapToEnd(duration, ease);
}

void ZScrollRect::HorizontalSnapToBeginning(float duration, bool ease) {
    engine::RectTransform* moving = content.get();
    if (!moving)
        return;
    // The tween runs on the content and may finish after this view is gone. The token is captured
    // by value and tested before the callback touches this.
    engine::LifetimeToken alive = Lifetime();
    // The goal is relative to where the content stands when called: at x -400 with a width of 800
    // it is 0.
    LocalMoveX(moving->localPosition().x + moving->rect().width * 0.5f, duration, PickEase(ease),
               [this, alive] {
                   if (!alive.expired())
                       ZExtensions::Raise(_onBeginningFinished, this, ZEventArgs{});
               });
}

void ZScrollRect::HorizontalSnapToEnd(float duration, bool ease) {
    engine::RectTransform* moving = content.get();
    if (!moving)
        return;
    engine::LifetimeToken alive = Lifetime();
    // Mirrors the snap to the beginning: half the width is subtracted, so x 0 with a width of 800
    // goes to -400.
    LocalMoveX(moving->localPosition().x - moving->rect().width * 0.5f, duration, PickEase(ease),
               [this, alive] {
                   if (!alive.expired())
                       ZExtensions::Raise(_onEndFinished, this, ZEventArgs{});
               });
}

void ZScrollRect::VerticalSnapToBeginning(float duration, bool ease) {
    if (engine::RectTransform* moving = content.get())
        LocalMoveY(moving->localPosition().y + moving->rect().height * 0.5f, duration, PickEase(ease));
}

void ZScrollRect::VerticalSnapToEnd(float duration, bool ease) {
    if (engine::RectTransform* moving = content.get())
        LocalMoveY(moving->localPosition().y - moving->rect().height * 0.5f, duration, PickEase(ease));
}

void ZScrollRect::HorizontalSnapToLeft(float duration, bool ease) {
    if (engine::RectTransform* moving = content.get())
        LocalMoveX(moving->localPosition().x, duration, PickEase(ease));
}

void ZScrollRect::SnapToHorizontalIndex(int index, float duration) {
    engine::RectTransform* moving = content.get();
    if (!moving)
        return;
    // A count of zero would make the division below yield a goal that is not a finite number.
    if (moving->childCount() == 0) {
        engine::Console::Warning("ZScrollRect: no pages to snap across, the content stays");
        return;
    }
    // Inactive children count as pages here, and all pages are taken to be equally wide. Four
    // children in a width of 1200 give 300 each, so index 1 moves to 300 - 150 = 150.
    const float w = moving->rect().width / static_cast<float>(moving->childCount());
    LocalMoveX(w * static_cast<float>(index) - w * 0.5f, duration, engine::kDefaultEase);
}

void ZScrollRect::SnapToVerticalIndex(int index, float duration) {
    engine::RectTransform* moving = content.get();
    if (!moving)
        return;
    // Unlike the horizontal version, this counts active children only: with three of five active
    // and a height of 900, a page is 300 and index 2 moves to 600 - 150 = 450.
    const int active = ZExtensions::GetActiveChildCount(*moving);
    if (active == 0) {
        engine::Console::Warning("ZScrollRect: no active pages to snap down, the content stays");
        return;
    }
    const float h = moving->rect().height / static_cast<float>(active);
    LocalMoveY(h * static_cast<float>(index) - h * 0.5f, duration, engine::kDefaultEase);
}

void ZScrollRect::SnapToVerticalPosition(int index, float duration, float height) {
    // The row height comes from the caller, so children are not counted: index 3 with height 120
    // moves to 360. LocalMoveY checks for the content.
    LocalMoveY(static_cast<float>(index) * height, duration, engine::kDefaultEase);
}

void ZScrollRect::SnapToGivenVerticalPosition(float duration, float height) {
    LocalMoveY(height, duration, engine::kDefaultEase);
}

void ZScrollRect::SnapToGivenHorizontalPosition(float duration, float width) {
    // Callers pass a distance to the right as a positive width; 250 puts the content at x -250.
    LocalMoveX(-width, duration, engine::kDefaultEase);
}

engine::Vec2 ZScrollRect::GetViewSizeByPercentage(float percentage) const {
    engine::RectTransform* view = viewRect();
    if (!view)
        return {0, 0};
    // The percentage is on a 0 to 100 scale and is not clamped: 50 of a 400x600 view gives
    // 200x300.
    return view->rect().size() * percentage / 100.0f;
}

}  // namespace framework
