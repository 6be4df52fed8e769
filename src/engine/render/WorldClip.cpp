/*
 * Works out where a clip's local rectangle lies on the screen and which clip applies to an object.
 * The lookup relies on s_enabled, the count that OnEnable and OnDisable keep.
 */
#include "engine/render/WorldClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

Rect WorldClip::ScreenRect(const RenderContext& context) const {
    const Transform& t = transform();
    const Vec2 corners[4] = {
        context.ToScreen(t.TransformPoint({_rect.xMin(), _rect.yMin(), 0})),
        context.ToScreen(t.TransformPoint({_rect.xMax(), _rect.yMin(), 0})),
        context.ToScreen(t.TransformPoint({_rect.xMin(), _rect.yMax(), 0})),
        context.ToScreen(t.TransformPoint({_rect.xMax(), _rect.yMax(), 0})),
    };
    // The transform may turn or mirror the corners, so the bounds come from all four. A turned
    // clip gets its upright bounding box, which is larger than the clip itself.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

const WorldClip* WorldClip::Above(const Transform& transform) {
    if (s_enabled <= 0)
        return nullptr;
    // The walk starts at the object itself. The nearest clip wins, and clips further up are not
    // combined with it.
    for (const Transform* t = &transform; t; t = t->parent())
        if (const auto* clip = t->gameObject().GetComponent<WorldClip>(); clip && clip->isActiveAndEnabled())
            return clip;
    return nullptr;
}

}  // namespace engine
