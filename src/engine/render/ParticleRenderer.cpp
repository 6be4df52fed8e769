/*
 * Draws the particles of the ParticleSystem on the same object as upright squares. Render works
 * out the shared tint and texture coordinates once, then gives Painter one quad for each particle
 * that would show. bounds measures the squares of all particles, including the transparent ones
 * Render skips. Both look the system up on each call, so no pointer to it is kept.
 */
#include "engine/render/ParticleRenderer.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

ParticleSystem* ParticleRenderer::System() const {
    return gameObject().GetComponent<ParticleSystem>();
}

Rect ParticleRenderer::bounds() const {
    ParticleSystem* system = System();
    if (!system || system->particles().empty())
        return Renderer::bounds();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const Particle& p : system->particles()) {
        const Vec3 at = transform().TransformPoint(p.position);
        const float h = p.size / 2;
        // The first particle sets the box: starting from the zeros would stretch it to the world's
        // origin.
        if (!any) {
            x0 = at.x - h, x1 = at.x + h, y0 = at.y - h, y1 = at.y + h;
            any = true;
        }
        x0 = std::min(x0, at.x - h);
        x1 = std::max(x1, at.x + h);
        y0 = std::min(y0, at.y - h);
        y1 = std::max(y1, at.y + h);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void ParticleRenderer::Render(const RenderContext& ctx) {
    ParticleSystem* system = System();
    if (!system || !system->renderer.enabled || !_sprite || !_sprite->texture())
        return;
    MaterialView mv = materialView();
    Color base = _color * mv.GetColor(MaterialProperty::Color);
    base.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    if (base.a <= 0)
        return;
    Texture* tex = _sprite->texture().get();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect& r = _sprite->rect();
    // The smaller y is the top edge: a rect from y 16 to 32 in a texture 64 high gives vTop 0.25
    // and vBottom 0.5.
    const float u0 = r.x / tw, u1 = r.xMax() / tw, vTop = r.y / th, vBottom = r.yMax() / th;
    const Vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    for (const Particle& p : system->particles()) {
        Color tint{base.r * p.color.r, base.g * p.color.g, base.b * p.color.b, base.a * p.color.a};
        if (tint.a <= 0 || p.size <= 0)
            continue;
        // Only the centre goes through the transform, so the object's scale and rotation move
        // particles without resizing or turning their squares.
        const Vec3 at = transform().TransformPoint(p.position);
        const float h = p.size / 2;
        const Vec3 corners[4] = {{at.x - h, at.y - h, at.z},
                                 {at.x - h, at.y + h, at.z},
                                 {at.x + h, at.y + h, at.z},
                                 {at.x + h, at.y - h, at.z}};
        PaintVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {ctx.ToScreen(corners[i]), tint, uv[i]};
        Painter::Quad(tex, v);
    }
}

}  // namespace engine
