#pragma once
// What a renderer needs to draw itself for one camera: the mapping from world to screen and the
// camera's viewport as the clip.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

struct RenderContext {
    // Null for screen-overlay drawing, where world units are screen pixels.
    const Camera* camera = nullptr;
    std::optional<Rect> viewport;  // screen pixels

    Vec2 ToScreen(Vec3 world) const;
    // Screen pixels per world unit (for widths given in world units).
    float PixelsPerUnit() const;
};

}  // namespace engine
