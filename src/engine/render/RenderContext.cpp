#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

RenderContext RenderContext::For(const Camera* camera) {
    RenderContext ctx;
    ctx.camera = camera;
    if (!camera) {
        ctx.viewport = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        return ctx;
    }
    // An orthographic camera maps the world onto its viewport by a scale and an offset.
    Rect p = camera->pixelRect();
    Rect v = camera->WorldView();
    ctx.viewport = p;
    ctx._scaleX = v.width > 0 ? p.width / v.width : 1;
    ctx._scaleY = v.height > 0 ? p.height / v.height : 1;
    ctx._offsetX = p.x - v.x * ctx._scaleX;
    ctx._offsetY = p.y - v.y * ctx._scaleY;
    return ctx;
}

}  // namespace engine
