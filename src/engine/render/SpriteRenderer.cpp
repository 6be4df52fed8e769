/*
 * Draws a sprite as one quad, or as five overlapping ones when the material asks for blur.
 * GetWorldCorners places the sprite about its pivot, and both bounds and Render build on it;
 * Render maps the corners to the screen and pairs them, in the same order, with texture
 * coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {

void SpriteRenderer::GetWorldCorners(Vec3 out[4]) const {
    Vec2 size = _sprite ? _sprite->size() : Vec2{0, 0};
    Vec2 pivot = _sprite ? _sprite->pivot() : Vec2{0.5f, 0.5f};
    // Puts the pivot on the object's origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1
    // to 1 and y from 0 to 1.
    float l = -pivot.x * size.x, b = -pivot.y * size.y;
    float r = l + size.x, t = b + size.y;
    const Mat4& m = transform().localToWorldMatrix();
    out[0] = m.MultiplyPoint({l, b, 0});
    out[1] = m.MultiplyPoint({l, t, 0});
    out[2] = m.MultiplyPoint({r, t, 0});
    out[3] = m.MultiplyPoint({r, b, 0});
}

Rect SpriteRenderer::bounds() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Render(const RenderContext& ctx) {
    if (!_sprite || !_sprite->texture())
        return;
    MaterialView mv = materialView();
    Color tint = _color * mv.GetColor(MaterialProperty::Color);
    tint.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    if (tint.a <= 0)
        return;
    Texture* tex = _sprite->texture().get();
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect& r = _sprite->rect();
    float u0 = r.x / tw, u1 = r.xMax() / tw, vTop = r.y / th, vBottom = r.yMax() / th;
    // Flipping swaps texture coordinates only, so the corners and bounds stay the same.
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 s[4];
    for (int i = 0; i < 4; ++i)
        s[i] = ctx.ToScreen(c[i]);
    const Vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};

    // Blur stands in as a vertical smear: copies of the sprite spread up and down, the sharp copy
    // fading as the amount grows (the slot reels' motion blur).
    float blur = std::clamp(mv.GetFloat(MaterialProperty::BlurAmount, 0), 0.0f, 1.0f);
    if (blur <= 0) {
        PaintVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {s[i], tint, uv[i]};
        Painter::Quad(tex, v);
        return;
    }
    // This follows the sprite's left edge on screen, so the smear turns with the sprite. At full
    // blur a step is 8% of that edge, and the outermost copies sit 16% away.
    Vec2 up = (s[1] - s[0]) * (0.08f * blur);
    // The sharp copy, 0, comes last so that it is painted over the smeared ones.
    const int taps[] = {-2, -1, 1, 2, 0};
    for (int k : taps) {
        Color ct = tint;
        // At blur 0.5 the sharp copy keeps 0.7 of the alpha and each other copy gets 0.225.
        ct.a *= k == 0 ? 1.0f - 0.6f * blur : 0.45f * blur;
        PaintVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {s[i] + up * static_cast<float>(k), ct, uv[i]};
        Painter::Quad(tex, v);
    }
}

}  // namespace engine
