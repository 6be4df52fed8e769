/*
 * Turns a skeleton's draw list into textured quads. ForEachQuad works out the world corners and
 * sprite of each attachment and hands them to a visitor: bounds passes one that gathers the
 * extremes, Render one that tints and paints, so both use the same geometry. Sprites are cached by
 * name in _sprites, which is mutable because the walk is const.
 */
#include "engine/render/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

SkeletonAnimation* SkeletonRenderer::Skeleton() const {
    return gameObject().GetComponent<SkeletonAnimation>();
}

std::shared_ptr<Sprite> SkeletonRenderer::SpriteNamed(const std::string& name) const {
    auto found = _sprites.find(name);
    if (found != _sprites.end())
        return found->second;
    // A null result is cached as well, so a name that was not found is not looked up again until
    // SetSpriteLookup clears the cache.
    std::shared_ptr<Sprite> sprite = _lookup ? _lookup(name) : nullptr;
    _sprites.emplace(name, sprite);
    return sprite;
}

void SkeletonRenderer::ForEachQuad(const QuadVisitor& visit) const {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || !skeleton->valid())
        return;
    for (const SkeletonAnimation::DrawItem& item : skeleton->DrawList()) {
        if (!item.bone || !item.attachment)
            continue;
        const SkeletonAttachment& a = *item.attachment;
        const float rad = a.rotation * 3.14159265f / 180.0f;
        const float c = std::cos(rad), s = std::sin(rad);
        const float hx = a.size.x / 2, hy = a.size.y / 2;
        const Vec2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
        const Mat4& m = item.bone->localToWorldMatrix();
        Vec3 corners[4];
        for (int i = 0; i < 4; ++i) {
            // The corner is turned about the attachment's centre, then moved by the offset, all in
            // the bone's space. With size 4 by 2, a turn of 90 degrees and offset (10, 0), corner
            // (-2, -1) lands on (11, -2).
            const Vec2 p{a.offset.x + local[i].x * c - local[i].y * s,
                         a.offset.y + local[i].x * s + local[i].y * c};
            corners[i] = m.MultiplyPoint({p.x, p.y, 0});
        }
        visit(corners, a, SpriteNamed(a.sprite));
    }
}

Rect SkeletonRenderer::bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ForEachQuad([&](const Vec3(&c)[4], const SkeletonAttachment&, const std::shared_ptr<Sprite>&) {
        for (const Vec3& p : c) {
            // The first corner seeds the extremes; starting from zero would always pull the world
            // origin into the rectangle.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    });
    // No quads were visited, so the base class's point at the object's position is used.
    if (!any)
        return Renderer::bounds();
    return Rect::MinMax(x0, y0, x1, y1);
}

void SkeletonRenderer::Render(const RenderContext& ctx) {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || !skeleton->rendererEnabled)
        return;
    MaterialView mv = materialView();
    Color base = _color * mv.GetColor(MaterialProperty::Color);
    base.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    // Attachment tints multiply this alpha, so at zero no attachment could show.
    if (base.a <= 0)
        return;
    ForEachQuad(
        [&](const Vec3(&c)[4], const SkeletonAttachment& attachment, const std::shared_ptr<Sprite>& sprite) {
            if (!sprite || !sprite->texture())
                return;
            Color tint = base;
            tint.r *= attachment.tint.r;
            tint.g *= attachment.tint.g;
            tint.b *= attachment.tint.b;
            tint.a *= attachment.tint.a;
            if (tint.a <= 0)
                return;
            Texture* tex = sprite->texture().get();
            const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            const Rect& r = sprite->rect();
            // The sprite's rect counts from the texture's top, so r.y gives the top edge: y 50 and
            // height 100 in a texture 200 high give vTop 0.25 and vBottom 0.75. The uv order below
            // must match the corner order of ForEachQuad.
            const float u0 = r.x / tw, u1 = r.xMax() / tw, vTop = r.y / th, vBottom = r.yMax() / th;
            const Vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
            PaintVertex v[4];
            for (int i = 0; i < 4; ++i)
                v[i] = {ctx.ToScreen(c[i]), tint, uv[i]};
            Painter::Quad(tex, v);
        });
}

}  // namespace engine
