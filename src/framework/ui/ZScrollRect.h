#pragma once
// The kit's scroll view, made for scroll views inside one another. A drag that starts mostly across
// the directions this view scrolls in belongs to the views above it for its whole length (every drag
// handler on every ancestor gets it), so a vertical list inside a horizontal pager still lets the
// player swipe between pages. A drag that starts with equal sideways and upward travel stays here.
//
// It can be locked against dragging (a drag already under way then ignores the rest of itself, its
// end included, and the mouse wheel does not move it either). A drag that starts on a locked view, and
// the wheel over it, go to the nearest view above, as though the locked view were not there: a
// carousel moved only by its buttons inside a list does not stop the list from scrolling. With an elastic
// movement it can stop an over-drag DragLimit world units past the content's edge: past that the content
// stops following the finger until the finger comes back.
//
// It also moves itself with tweens: to a target, to an index, to a position, or by half its content.
// These do not stop a tween already running on the content.
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace framework {

enum class ZScrollRectSnapAlignment { Horizontal = 0, Vertical = 1 };
enum class ZScrollRectSnapLocation { Beginning = 0, End = 1 };

class ZScrollRect : public engine::ScrollRect {
public:
    using ZScrollRectEvent = ZEvent<engine::Component*, const ZEventArgs&>;
    using Completion = std::function<void()>;

    bool IsDraggable() const override { return _isDraggable; }
    void SetIsDraggable(bool value) { _isDraggable = value; }
    bool DragLimitOn() const { return _dragLimitOn; }
    void SetDragLimitOn(bool value) { _dragLimitOn = value; }
    float DragLimit() const { return _dragLimit; }
    void SetDragLimit(float value) { _dragLimit = value; }

    ZScrollRectEvent& OnHorizontalSnapToBeginningFinishedEvent() { return _onBeginningFinished; }
    ZScrollRectEvent& OnHorizontalSnapToEndFinishedEvent() { return _onEndFinished; }

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // A view locked against dragging is locked against the mouse wheel too.
    void OnScroll(engine::PointerEventData& e) override;

    // Tweens the content's anchored position so the target's anchored position comes to the start of
    // the view, but never further than the content's end.
    void SnapToTarget(ZScrollRectSnapAlignment alignment, engine::RectTransform& target, float duration,
                      engine::Ease ease, Completion onComplete = {});
    void SnapToVerticalTarget(engine::RectTransform& target, float duration, engine::Ease ease,
                              Completion onComplete = {});
    void SnapToHorizontalTarget(engine::RectTransform& target, float duration, engine::Ease ease,
                                Completion onComplete = {});

    // Half-content moves of the content's local position; ease picks the flash curve over the default.
    void Snap(ZScrollRectSnapAlignment alignment, ZScrollRectSnapLocation location, float duration,
              bool ease);
    void HorizontalSnapToBeginning(float duration, bool ease);
    void HorizontalSnapToEnd(float duration, bool ease);
    void VerticalSnapToBeginning(float duration, bool ease);
    void VerticalSnapToEnd(float duration, bool ease);
    void HorizontalSnapToLeft(float duration, bool ease);

    // Content pages of equal size: every child counts across, only the active ones down. Content
    // without children to divide by stays where it is.
    void SnapToHorizontalIndex(int index, float duration);
    void SnapToVerticalIndex(int index, float duration);
    void SnapToVerticalPosition(int index, float duration, float height);
    void SnapToGivenVerticalPosition(float duration, float height);
    void SnapToGivenHorizontalPosition(float duration, float width);

    // The viewport's size scaled by percentage / 100.
    engine::Vec2 GetViewSizeByPercentage(float percentage) const;

    // Whether the drag under way belongs to the views above.
    bool routeToParent() const { return _routeToParent; }

private:
    void LimitOverDrag(engine::PointerEventData& e) const;
    void LocalMoveX(float x, float duration, engine::Ease ease, std::function<void()> onComplete = {});
    void LocalMoveY(float y, float duration, engine::Ease ease);

    bool _isDraggable = true;
    bool _dragLimitOn = false;
    float _dragLimit = 80;
    bool _routeToParent = false;
    // Set while a drag that started on the view locked goes, all of it, to the nearest view above.
    engine::Ref<engine::GameObject> _lockedDragTarget;
    engine::Vec2 _lastPointerPosition{0, 0};
    ZScrollRectEvent _onBeginningFinished;
    ZScrollRectEvent _onEndFinished;
};

}  // namespace framework
