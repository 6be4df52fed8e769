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

    // The context for a camera (or the overlay), with its world-to-screen mapping worked out once.
    static RenderContext For(const Camera* camera);

    Vec2 ToScreen(Vec3 world) const { return {world.x * _scaleX + _offsetX, world.y * _scaleY + _offsetY}; }
    // Screen pixels per world unit (for widths given in world units).
    float PixelsPerUnit() const { return _scaleY; }

private:
    float _scaleX = 1, _scaleY = 1, _offsetX = 0, _offsetY = 0;
};

}  // namespace engine
