#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"

namespace engine {

Vec2 RenderContext::ToScreen(Vec3 world) const {
    if (!camera) return {world.x, world.y};
    Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

float RenderContext::PixelsPerUnit() const {
    if (!camera) return 1;
    float size = camera->orthographicSize();
    return size > 0 ? camera->pixelRect().height / (2 * size) : 1;
}

}  // namespace engine
