/*
 * Scrolls a content rectangle behind a view by changing its anchored position, from drags, the
 * wheel or code. CalculateOffset is the shared rule for the edges: it gives the shift that brings
 * the content back over the view, and dragging, wheel and LateUpdate each apply it in their own
 * way. A drag starts in OnBeginDrag, which records where the pointer and content were, and OnDrag
 * works from that record. LateUpdate then glides or springs when no drag is on, measures the speed
 * during one, and reports changes against the state kept from the last report.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ComponentCast.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Returns a reference so that callers can write one axis of a vector in place.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance of an over-drag: it grows without ever reaching the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // An over-drag of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // The output now equals the target, so the velocity ends at zero and the spring rests.
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    // May be null when no viewport is set and the object's own transform is not a rect transform,
    // so callers check.
    return viewport ? viewport.get() : ComponentCast<RectTransform>(&transform());
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    RectTransform* v = viewRect();
    if (!content || !v)
        return {};
    Vec3 c[4];
    content->GetWorldCorners(c);
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        // Measured in the view's space, so the result compares directly with viewBounds.
        Vec3 p = v->InverseTransformPoint(c[i]);
        if (i == 0 || p.x < x0)
            x0 = p.x;
        if (i == 0 || p.x > x1)
            x1 = p.x;
        if (i == 0 || p.y < y0)
            y0 = p.y;
        if (i == 0 || p.y > y1)
            y1 = p.y;
    }
    Rect b = Rect::MinMax(x0, y0, x1, y1);
    // Content smaller than the view is treated as filling it, pinned by its pivot.
    Rect view = viewBounds();
    Vec2 pivot = content->pivot();
    if (b.width < view.width) {
        float grow = view.width - b.width;
        // For content 200 wide in a view of 300 the spare 100 is split by the pivot: 0 puts all of
        // it on the right, 0.5 puts 50 on each side. Without this, small content would count as
        // leaving a gap and be pushed to an edge.
        b = {b.x - grow * pivot.x, b.y, view.width, b.height};
    }
    if (b.height < view.height) {
        float grow = view.height - b.height;
        b = {b.x, b.y - grow * pivot.y, b.width, view.height};
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted || !content)
        return offset;
    Rect c = contentBounds();
    Rect v = viewBounds();
    // The delta is a move not yet made, so a position can be tested before it is set. With a view
    // from 0 to 300 and content from -100 to 300, a delta of 150 puts the left edge at 50 and the
    // offset is -50.
    Vec2 cmin = c.min() + delta, cmax = c.max() + delta;
    if (horizontal) {
        if (cmin.x > v.xMin())
            offset.x = v.xMin() - cmin.x;
        else if (cmax.x < v.xMax())
            offset.x = v.xMax() - cmax.x;
    }
    if (vertical) {
        if (cmax.y < v.yMax())
            offset.y = v.yMax() - cmax.y;
        else if (cmin.y > v.yMin())
            offset.y = v.yMin() - cmin.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    if (!content)
        return;
    Vec2 now = content->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal)
        position.x = now.x;
    if (!vertical)
        position.y = now.y;
    if (position != now)
        content->SetAnchoredPosition(position);
}

// The cursor is taken in the view's space because the content moves during the drag and would
// shift its own reference.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& local) const {
    RectTransform* v = viewRect();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *v, e.position, RectTransformUtility::CanvasCamera(*v), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != 0)
        return;
    // Pressing halts a glide at once, before any drag has begun.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content)
        return;
    // If the pointer misses the view's plane the drag does not start, and OnDrag then does
    // nothing.
    if (!LocalCursor(e, _pointerStart))
        return;
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content)
        return;
    Vec2 notches = e.scrollDelta;
    if (!vertical && horizontal && notches.x == 0)
        notches.x = -notches.y;  // turning the wheel towards the player moves on to the right
    // A notch away from the player moves the content down and so shows what is higher up.
    Vec2 move{horizontal ? -notches.x * scrollSensitivity : 0, vertical ? -notches.y * scrollSensitivity : 0};
    // Returning here leaves the event unused, as this scroll area has nothing to do with it.
    if (move.x == 0 && move.y == 0)
        return;
    // The wheel takes over from a glide or a spring-back under way.
    StopMovement();
    Vec2 position = content->anchoredPosition() + move;
    // The wheel stops at the edge in elastic mode too; only dragging may pull past it.
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    e.Use();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != 0 || !isActiveAndEnabled() || !content)
        return;
    Vec2 cursor;
    if (!LocalCursor(e, cursor))
        return;
    // Counted from the start of the drag, not step by step, so corrections at an edge do not build
    // up and the content meets the pointer again on the way back.
    Vec2 position = _contentStart + (cursor - _pointerStart);
    // The bounds describe the content where it is now, so the move passed in is relative to that.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect v = viewBounds();
        // The offset has already put the content at the edge; this gives part of the over-drag
        // back. For an offset of -100 in a view of 200, it ends about 43 past the edge.
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0)
        return;
    // The velocity measured while dragging is kept, and LateUpdate glides on with it.
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0) && dt > 0) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(_velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float& p = At(position, axis);
                p = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                // Only the speed is dropped. The offset remains, so the spring still closes the
                // gap in later frames.
                if (std::fabs(v) < 1)
                    v = 0;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.25 per
                // second, half a second halves the speed.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have carried the content past an edge, so the new position is tested
            // again.
            Vec2 o = CalculateOffset(position - content->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        Vec2 now = content->anchoredPosition();
        // Needs the position from the previous frame, so it must come before UpdatePrevious.
        Vec2 speed = (now - _prevPosition) / dt;
        // Blends in the new speed to even out jerky pointer steps: about a sixth of it at 60
        // frames a second, and the whole of it once a frame lasts 0.1 seconds.
        float k = std::min(1.0f, dt * 10);
        _velocity = _velocity + (speed - _velocity) * k;
    }
    Rect cb = contentBounds(), vb = viewBounds();
    Vec2 now = content->anchoredPosition();
    if (!_hasPrevious || now != _prevPosition || cb != _prevContentBounds || vb != _prevViewBounds) {
        // The first pass only records a starting state and reports nothing.
        bool report = _hasPrevious;
        // Recorded before listeners run, so if one of them moves the content, the next frame sees
        // that as a change.
        UpdatePrevious();
        if (report)
            onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevious() {
    _prevPosition = content ? content->anchoredPosition() : Vec2{0, 0};
    _prevContentBounds = contentBounds();
    _prevViewBounds = viewBounds();
    _hasPrevious = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect c = contentBounds(), v = viewBounds();
    float hidden = c.width - v.width;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.001f)
        return v.xMin() > c.xMin() + 0.001f ? 1.0f : 0.0f;
    // Zero is the left end and one the right: content 500 wide starting at -50 in a view of 300
    // starting at 0 gives 50 / 200 = 0.25.
    return (v.xMin() - c.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect c = contentBounds(), v = viewBounds();
    float hidden = c.height - v.height;
    if (hidden <= 0.001f)
        return v.yMin() > c.yMin() + 0.001f ? 1.0f : 0.0f;
    return (v.yMin() - c.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!content)
        return;
    Rect c = contentBounds(), v = viewBounds();
    float hidden = At(c.size(), axis) - At(v.size(), axis);
    float contentMin = axis == 0 ? c.xMin() : c.yMin();
    float viewMin = axis == 0 ? v.xMin() : v.yMin();
    // The reverse of the getters: 0.25 with 200 hidden puts the content's edge 50 before the
    // view's. The value is not limited to 0..1, and with nothing hidden it has no effect.
    float wanted = viewMin - value * hidden;
    float delta = wanted - contentMin;
    if (std::fabs(delta) < 0.0001f)
        return;
    Vec2 pos = content->anchoredPosition();
    At(pos, axis) += delta;
    // Setting the position from code works on either axis, whatever the drag flags say.
    content->SetAnchoredPosition(pos);
    // Stops a glide from carrying the content away from the position just set.
    _velocity = {0, 0};
}

}  // namespace engine
