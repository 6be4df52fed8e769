/*
 * Works out a scale from the screen size and writes it to the canvas on the same object, if that
 * is a root canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    // Zero or negative sizes have no usable ratio or logarithm, so the scale stays neutral.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Blend in log space, so matching halfway between a twice-as-wide and a twice-as-tall screen is 1.
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    // On a 2160x1920 screen with a 1080x1920 reference the logs are 1 and 0: a match of 0 gives 2,
    // a match of 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(2.0f, Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply() {
    Canvas* c = gameObject().GetComponent<Canvas>();
    if (!c || !c->isRootCanvas())
        return;
    c->SetScaleFactor(
        ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
}

}  // namespace engine
