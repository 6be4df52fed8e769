#pragma once
// A viewport onto content larger than itself, moved by dragging or by the mouse wheel. Elastic movement lets
// the content be pulled past its edges with growing resistance and springs it back on release; clamped
// movement stops at the edges. With inertia the content keeps gliding after a release and slows down by
// decelerationRate per second. Positions are the content's anchored position; normalised positions
// run from 0 (left, bottom) to 1 (right, top).
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    // The visible area (this object's own rectangle when none is set).
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to bring over-dragged content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second.
    float decelerationRate = 0.135f;
    // How far one notch of the wheel moves the content, in the view's units.
    float scrollSensitivity = 120;

    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    // Ends a glide or a spring-back where the content is now.
    void StopMovement() { _velocity = {0, 0}; }
    bool isDragging() const { return _dragging; }
    // Whether the player's drags move the view. Such a view takes presses anywhere over its view
    // rectangle, not only on its items' graphics (the interface's raycasts see to it).
    virtual bool IsDraggable() const { return true; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    // Raised with the normalised position whenever the content moved or the sizes changed.
    UIEvent<Vec2> onValueChanged;

    RectTransform* viewRect() const;
    // The content's bounds and the view's, in the view's space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    // Derived scroll views replace these and may pass them on to other handlers.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // The wheel moves the content at once and, unless movement is unrestricted, never past its edges
    // (at an edge it still takes the turn: the views above do not move instead).
    // A view that scrolls only sideways takes the wheel's usual turn as sideways.
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void SetContentAnchoredPosition(Vec2 position);
    // How far the content must move (in view space) to be back within its limits.
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdatePrevious();
    bool LocalCursor(const PointerEventData& e, Vec2& local) const;

    Vec2 _velocity{0, 0};
    bool _dragging = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _prevPosition{0, 0};
    Rect _prevContentBounds, _prevViewBounds;
    bool _hasPrevious = false;
};

}  // namespace engine
