#pragma once
// Rectangles of the interface. A rect transform places its rectangle inside its parent's: the anchors
// mark a region of the parent (normalised, 0..1 in each axis), the pivot is the rectangle's own
// reference point (normalised over itself), the anchored position places the pivot relative to the
// anchor region's reference point, and the size delta is how much larger the rectangle is than the
// anchor region. With the anchors together the size delta is the size; apart, the rectangle
// stretches with its parent. Moving the transform directly (local position) moves the anchored
// position with it.
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform() = default;
    // A new interface object with a rect transform, under parent (keeping a zero local placement).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // Lower-left and upper-right corners relative to the anchor region's corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in its own space (the pivot is the origin).
    Rect rect() const;
    // Corners bottom-left, top-left, top-right, bottom-right: in own space, and in world space.
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;

    // Width or height becomes `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one edge of the parent, `inset` away from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The parent's rectangle (zero when the parent is not a rect transform).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Raised after the rectangle's size or placement within its own space changed.
    Signal<>& dimensionsChanged() { return _dimensionsChanged; }

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Vec2 AnchorReference() const;
    Rect WorkOutRect() const;
    void Apply();
    // After the rectangle's inputs changed: places the transform anew and passes a changed rectangle on
    // to the children.
    void Relayout();
    void CheckRect();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    Vec2 _applied{0, 0};  // the local position last placed from the anchored position
    // The rectangle as last worked out, kept up to date by Relayout: the parents' rectangles it depends
    // on pass their changes down, so asking for it does not walk up the tree.
    Rect _lastRect;
    bool _rectKnown = false;
    bool _initialised = false;
    bool _applying = false;
    Signal<> _dimensionsChanged;
};

}  // namespace engine
