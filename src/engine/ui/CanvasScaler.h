#pragma once
// Sets a root canvas's scale factor so that a layout made for the reference resolution fills any
// screen, matching its width, its height or a blend of both.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
    // For constant pixel size.
    float scaleFactor = 1;

    // The factor for a screen of the given size.
    float ComputeScaleFactor(Vec2 screenSize) const;
    // Sets it on the canvas of this object (the interface pass calls it every frame).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
