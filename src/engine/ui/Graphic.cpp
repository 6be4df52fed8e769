/*
 * Works out what a graphic draws with and where it lies, for culling and pointer hits. canvasRect
 * takes the root of the canvas found by canvas() and brings the corners into its space, which is
 * the space Cull compares clips in. Nothing found on the way is cached, so changes of parent show
 * at once.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

const std::shared_ptr<Material>& Graphic::material() const {
    if (_material)
        return _material;
    static const std::shared_ptr<Material> fallback = Material::DefaultUI();
    return fallback;
}

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    // Starts at the graphic's own object; canvases that are disabled or about to be destroyed are
    // passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
            if (auto* c = ComponentCast<Canvas>(comp.get()); c && !c->IsDestroyRequested() && c->enabled())
                return c;
    return nullptr;
}

void Graphic::SetClipRect(const Rect& canvasRect, bool valid) {
    _hasClip = valid;
    // An invalid clip leaves the old rectangle in place, so clipRect means something only while
    // hasClipRect is true.
    if (valid)
        _clipRect = canvasRect;
}

void Graphic::Cull(const Rect& canvasClip, bool valid) {
    _culled = !valid || !canvasClip.Overlaps(canvasRect());
}

Rect Graphic::canvasRect() const {
    RectTransform* rt = rectTransform();
    if (!rt)
        return {};
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    Vec3 w[4];
    rt->GetWorldCorners(w);
    Mat4 toCanvas = root ? root->transform().worldToLocalMatrix() : Mat4::Identity();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = toCanvas.MultiplyPoint(w[i]);
        // The first corner seeds all four bounds; starting from 0 would stretch a rectangle that
        // lies away from the origin.
        if (i == 0 || p.x < x0)
            x0 = p.x;
        if (i == 0 || p.x > x1)
            x1 = p.x;
        if (i == 0 || p.y < y0)
            y0 = p.y;
        if (i == 0 || p.y > y1)
            y1 = p.y;
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
