/*
 * Keeps the anchored layout and the transform's local position in step, in both directions. A
 * change of anchors, pivot or size runs Relayout, which places the transform, works out the
 * rectangle and, if that differs, does the same for the child rect transforms. A direct move of
 * the transform arrives in OnTransformChanged and is turned back into an anchored position.
 * _applying and _applied tell the two directions apart.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->UseTransform<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    return ComponentCast<RectTransform>(parent());
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Until the first CheckRect nothing is stored, so the rectangle is worked out on each call.
    return _rectKnown ? _lastRect : WorkOutRect();
}

Rect RectTransform::WorkOutRect() const {
    Rect pr = parentRect();
    // For a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400 +
    // 20 = 420; a pivot of 0.5 then puts the left edge at -210.
    float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    // The pivot also picks the point between the anchors. The parent's rectangle has its origin at
    // the parent's pivot, so the result is directly a local position.
    return {pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

void RectTransform::Apply() {
    Vec2 want = AnchorReference() + _anchoredPosition;
    Vec3 lp = localPosition();
    _applied = want;
    if (lp.x != want.x || lp.y != want.y) {
        // The flag makes OnTransformChanged ignore this move, which would otherwise be taken for
        // one from outside.
        _applying = true;
        SetLocalPosition({want.x, want.y, lp.z});
        _applying = false;
    }
}

void RectTransform::Relayout() {
    _rectKnown = false;
    Apply();
    CheckRect();
}

// An unchanged rectangle ends the descent here, so a mere move does not lay out the subtree again.
void RectTransform::CheckRect() {
    Rect r = WorkOutRect();
    _rectKnown = true;
    if (r == _lastRect)
        return;
    // Stored before the children are visited, because they read it through parentRect.
    _lastRect = r;
    for (Transform* c : children())
        if (auto* rt = ComponentCast<RectTransform>(c))
            rt->Relayout();
    _dimensionsChanged.Emit();
}

void RectTransform::OnTransformChanged() {
    if (_applying)
        return;
    Vec3 lp = localPosition();
    if (!_initialised) {
        // Taking over from a plain transform: keep where it was.
        _initialised = true;
        _anchoredPosition = Vec2{lp.x, lp.y} - AnchorReference();
        _applied = {lp.x, lp.y};
        CheckRect();
        return;
    }
    // A change that leaves x and y alone, such as a turn or a new scale, keeps the anchored
    // position.
    if (lp.x != _applied.x || lp.y != _applied.y) {
        _anchoredPosition = Vec2{lp.x, lp.y} - AnchorReference();
        _applied = {lp.x, lp.y};
    }
}

void RectTransform::OnParentChanged() {
    Relayout();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    _anchorMin = v;
    Relayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    _anchorMax = v;
    Relayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}

void RectTransform::SetPivot(Vec2 v) {
    _pivot = v;
    Relayout();
}

// The rectangle in its own space does not depend on the position, so placing is enough and the
// children need no new layout.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    _sizeDelta = v;
    Relayout();
}

Vec2 RectTransform::offsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right where it is. With pivot 0.25, a shift of
// 10 takes 10 off the size and adds 7.5 to the position, so offsetMax stays the same.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    _sizeDelta -= d;
    _anchoredPosition += Vec2{d.x * (1 - _pivot.x), d.y * (1 - _pivot.y)};
    Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    _sizeDelta += d;
    _anchoredPosition += Vec2{d.x * _pivot.x, d.y * _pivot.y};
    Relayout();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const Mat4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        out[i] = m.MultiplyPoint(out[i]);
}

// Solves WorkOutRect for the size delta: a size of 300 across the whole of an 800 wide parent
// needs a delta of -500.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect pr = parentRect();
    if (axis == RectAxis::Horizontal)
        _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    Relayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    bool far = edge == RectEdge::Top || edge == RectEdge::Right;
    float a = far ? 1.0f : 0.0f;
    float& amin = vertical ? _anchorMin.y : _anchorMin.x;
    float& amax = vertical ? _anchorMax.y : _anchorMax.x;
    float& sd = vertical ? _sizeDelta.y : _sizeDelta.x;
    float& ap = vertical ? _anchoredPosition.y : _anchoredPosition.x;
    float pv = vertical ? _pivot.y : _pivot.x;
    // With both anchors on the edge the region has no extent, so the size delta is the size
    // itself.
    amin = amax = a;
    sd = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 give -60, which puts the rectangle's
    // right side at -10.
    ap = far ? -inset - size * (1 - pv) : inset + size * pv;
    Relayout();
}

}  // namespace engine
