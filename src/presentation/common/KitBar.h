#pragma once
// A kit progress bar: the dark track with its rim and the bright fill inside it, the fill's right end
// at the value. The value is a share from 0 to 1, clamped (a count of 7 of 5 shows a full bar, a
// negative one an empty bar); at 0 the fill is hidden, since a sliced pill cannot be narrower than
// its two rounded ends.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace presentation {

class KitBar : public engine::Component {
public:
    // Set-up (KitFactory does it): the fill's rectangle, stretched over the track's inside.
    void Setup(engine::RectTransform* fill);

    float value() const { return _value; }
    // Clamped to 0..1; NaN counts as 0.
    void SetValue(float value);
    // value / maximum (empty for a maximum of 0 or less).
    void SetProgress(double value, double maximum);
    engine::RectTransform* fill() const { return _fill.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::RectTransform> _fill;
    float _value = 0;
};

}  // namespace presentation
