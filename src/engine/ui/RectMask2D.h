#pragma once
// Clips the graphics under it to its rectangle; nested rect masks clip to the common part of all of
// them. The clipping pass runs before every draw: each mask hands its targets (the maskable graphics
// whose nearest rect mask it is) the clip rectangle, in the root canvas's space, and culls those wholly
// outside. A canvas with its own sorting in between cuts a graphic off from the masks above it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

class RectMask2D : public Component {
public:
    // Edge softness in canvas units (kept for the game; the software renderer clips hard).
    Vec2 softness{0, 0};

    // The pass for this mask. Derived masks may replace it; the default applies the clip to every
    // target and culls those outside it.
    virtual void PerformClipping();

    // This mask's rectangle in the root canvas's space.
    Rect canvasRect() const;
    // The outermost canvas above this mask (null when there is none).
    Canvas* rootCanvas() const;
    // The graphics this mask clips, gathered afresh before each pass (valid during the pass).
    const std::vector<Graphic*>& maskableTargets() const { return _targets; }
    // Active rect masks on this object and above it, outermost first, up to the nearest canvas with
    // its own sorting.
    std::vector<RectMask2D*> Clippers() const;
    // The common rectangle of the clippers; valid is false when they do not overlap.
    static Rect FindCullAndClipRect(const std::vector<RectMask2D*>& clippers, bool& valid);

    // The nearest active rect mask on or above an object (stopping at a canvas with its own sorting).
    static RectMask2D* NearestFor(const Transform& t);
    // Active and enabled masks, in the order they were enabled.
    static const std::vector<RectMask2D*>& enabledMasks();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class UISystem;
    std::vector<Graphic*> _targets;
};

// Clips the graphics under it to the rectangle of its own graphic, as a stencil would: graphics
// whose material compares NotEqual draw only outside it instead (the inverse mask).
class Mask : public Component {
public:
    bool showMaskGraphic = true;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
