/*
 * Adds up the room a row or column of children asks for, then divides the group's rectangle among
 * them. CalcAlongAxis turns the children's sizes into totals per axis, and SetChildrenAlongAxis
 * reads those totals to size and place each child, so an axis must be totalled before it is set.
 * Axis 0 is width and axis 1 is height, while isVertical says whether the children form a column.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float Axis(Vec3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// Layouts run in the interface pass before each draw, with or without a canvas.
void LayoutGroup::OnEnable() {
    UISystem::Get().Install();
    LayoutRebuilder::AddController(this);
}

// The rebuilder keeps plain pointers and reads through them on a rebuild, so a disabled group has
// to leave its list.
void LayoutGroup::OnDisable() {
    LayoutRebuilder::RemoveController(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

// Refills the child list from scratch. The sizing and placing code reads the list as it stands,
// for heights too, so a child switched off afterwards is noticed only when this runs again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (Transform* t : transform().children()) {
        auto* rt = ComponentCast<RectTransform>(t);
        if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt))
            continue;
        _rectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// Padding is added here, so callers pass their need without it. With 200 available, 10 of padding
// on each side and 100 required, the surplus is 80, and an alignment fraction of 0.5 gives 10 + 40
// = 50.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? Axis(rt->rect().size(), axis) : 0;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) const {
    SetChildAlongAxis(child, axis, pos, Axis(child->rect().size(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                    float scaleFactor) const {
    if (!child)
        return;
    // Placed from the group's left edge (x) or top edge (y).
    Vec2 amin = child->anchorMin(), amax = child->anchorMax();
    // Both anchors meet on one edge, so the size delta on this axis is the size itself.
    SetAxis(amin, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(amax, axis, axis == 0 ? 0.0f : 1.0f);
    Vec2 sd = child->sizeDelta();
    SetAxis(sd, axis, size);
    Vec2 ap = child->anchoredPosition();
    float pv = Axis(child->pivot(), axis);
    // The anchored position is that of the pivot. For pos 10, size 100, pivot 0.5 and scale 1, x
    // becomes 60; y counts upwards from the top edge, so there it becomes -60.
    SetAxis(ap, axis, axis == 0 ? pos + size * pv * scaleFactor : -pos - size * (1 - pv) * scaleFactor);
    // Only values that differ are written, so a pass over a settled layout calls no setters.
    if (amin != child->anchorMin() || amax != child->anchorMax())
        child->SetAnchors(amin, amax);
    if (sd != child->sizeDelta())
        child->SetSizeDelta(sd);
    if (ap != child->anchoredPosition())
        child->SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = Axis(child->rect().size(), axis);
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(*child, axis, min, preferred, flexible);
    }
    // This applies to children that keep their size as well: their cell grows and they are aligned
    // inside it.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the arrangement: widths in a column, heights in a row.
    // Across, the largest child counts; along, the sizes add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : _rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = Axis(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing too many. Children of 50 and 70 with spacing 10 and combined
    // padding 10 give 10 + 60 + 80 - 10 = 140. An empty group had none added and stays at its
    // padding.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self)
        return;
    float size = Axis(self->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    std::size_t n = _rectChildren.size();
    auto childAt = [&](std::size_t i) { return _rectChildren[reverseArrangement ? n - 1 - i : i]; };

    if (alongOtherAxis) {
        float innerSize = size - pad;
        for (std::size_t i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? Axis(child->localScale(), axis) : 1.0f;
            float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float offsetInCell = (required - Axis(child->rect().size(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    // With 300 available, 200 preferred and a flexible total of 2, each flexible unit is worth 50.
    // With no flexible child the whole run is aligned instead; pad is taken off there because
    // GetStartOffset adds it again.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children grow from minimum to preferred. With 150 available between totals of 100
    // and 200 it is 0.5, so a child asking for 40 to 80 gets 60. Equal totals would divide by zero
    // and keep 0.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? Axis(child->localScale(), axis) : 1.0f;
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Axis(child->rect().size(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Steps by the cell, not by the child's own size, which may differ when the group does not
        // control it.
        pos += childSize * scale + spacing;
    }
}

}  // namespace engine
