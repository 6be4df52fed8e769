#pragma once
// The interface pass. Before each draw it places the root canvases on the screen, runs the layouts
// and the clipping pass; it hands the canvases to the draw pass as units in their sorting, draws
// them, and answers which interface element lies under a screen point.
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class RectMask2D;
class Transform;

class UISystem : public DrawSource {
public:
    static UISystem& Get();
    // Registers the frame hook and the draw source once (canvases call it when enabled).
    void Install();

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Canvas placement, layouts, clipping.
    void UpdateCanvases();

    void Collect(const Camera* camera, const HierarchyOrder& hierarchy, std::vector<DrawItem>& out) override;
    void DrawUnit(Canvas& unit, const RenderContext& context);
    // Whether one of the unit's images, as it would be drawn now, is an opaque quad over the whole
    // screen: a single colour or opaque pixels, at full alpha, unclipped and unmasked.
    bool CoversScreen(Canvas& unit, const RenderContext& context);

    // Interface elements under a screen point that take hits, topmost first: graphics that are raycast
    // targets, and the view rectangles of scroll views the player drags (hit as the scroll view's
    // object, under that object's children).
    std::vector<RaycastResult> Raycast(Vec2 screen);
    // Canvases that draw as units (root canvases and those with their own sorting), in draw order.
    std::vector<Canvas*> UnitsInDrawOrder();

private:
    UISystem() = default;
    static void AssignMaskTargets(Transform* t, RectMask2D* current);
    bool _installed = false;
    std::vector<Canvas*> _canvases;
};

}  // namespace engine
