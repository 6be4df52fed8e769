/*
 * Moves the fill's right anchor to the value, so the bar keeps its share when the track is
 * resized; a value set before Setup is kept and shown once the fill arrives.
 */
#include "presentation/common/KitBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace presentation {

void KitBar::Setup(engine::RectTransform* fill) {
    _fill = fill;
    SetValue(_value);
}

void KitBar::SetValue(float value) {
    _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (!_fill)
        return;
    _fill->SetAnchors({0, 0}, {_value, 1});
    _fill->gameObject().SetActive(_value > 0);
}

void KitBar::SetProgress(double value, double maximum) {
    SetValue(maximum > 0 ? static_cast<float>(value / maximum) : 0.0f);
}

}  // namespace presentation
