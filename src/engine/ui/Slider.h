#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle; pressing or dragging
// along the slider sets it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // The fill stretches from the start to the value; the handle sits at the value. Both are placed
    // by anchors within their parents.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return _whole; }
    void SetWholeNumbers(bool v);

    float value() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    UIEvent<float> onValueChanged;

    // Places the fill and the handle for the present value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateDrag(const PointerEventData& e);
    int axis() const;
    bool reversed() const;

    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
    Vec2 _offset{0, 0};
};

}  // namespace engine
