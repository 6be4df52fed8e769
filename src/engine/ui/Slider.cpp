/*
 * Holds a value within a range and converts between it, a fraction from 0 to 1 and anchor
 * positions. Changes of value go through Set, which clamps, stores, redraws and then notifies;
 * OnEnable alone stores directly. Pointer input takes the opposite way to the visuals: a point
 * becomes a fraction of the parent rectangle, then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = std::clamp(v, lo, hi);
    if (_whole)
        v = std::nearbyint(v);
    return v;
}

void Slider::SetMinValue(float v) {
    _min = v;
    // Set returns early when the value still fits, yet its place in the range has moved, hence the
    // second UpdateVisuals. With value 5 in 0 to 10, raising the minimum to 4 moves the fraction
    // from 0.5 to about 0.17.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    _whole = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == _value)
        return;
    // Stored and drawn before the event is raised, so a listener that reads value() gets the new
    // one.
    _value = c;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start.
    if (_max == _min)
        return 0;
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Lerp(_min, _max, Clamp01(v)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    // At 0.3 a left-to-right fill spans anchors 0 to 0.3; reversed, it spans 0.7 to 1 and the
    // handle sits at 0.7.
    float n = normalizedValue();
    int a = axis();
    auto set = [a](Vec2& v, float x) { (a == 0 ? v.x : v.y) = x; };
    if (fillRect) {
        Vec2 amin{0, 0}, amax{1, 1};
        if (reversed())
            set(amin, 1 - n);
        else
            set(amax, n);
        fillRect->SetAnchors(amin, amax);
    }
    if (handleRect) {
        Vec2 amin{0, 0}, amax{1, 1};
        float p = reversed() ? 1 - n : n;
        set(amin, p);
        set(amax, p);
        handleRect->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = handleRect ? handleRect->parentRectTransform()
                          : fillRect ? fillRect->parentRectTransform()
                                     : nullptr;
    if (!area)
        return;
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0)
        return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area, e.position, RectTransformUtility::CanvasCamera(*area), local))
        return;
    local -= _offset;
    // The rectangle's own origin is taken off first, since local points need not start at 0. In a
    // rectangle from -50 to 50, a point at 25 gives 0.75.
    float t = axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    t = Clamp01(t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable())
        return;
    _offset = {0, 0};
    // Pressing the handle keeps it under the finger instead of jumping its centre there.
    if (handleRect) {
        const Camera* cam = RectTransformUtility::CanvasCamera(*handleRect);
        if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect, e.position, cam)) {
            Vec2 local;
            if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect, e.position, cam, local))
                _offset = local - handleRect->rect().center();
            // A press on the handle leaves the value alone; only a later drag changes it, less the
            // offset kept here.
            return;
        }
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable())
        return;
    UpdateDrag(e);
}

}  // namespace engine
