/*
 * Draws one text as an object in the world. Layout() copies the settings, adds the current font
 * and sprite list, and lays the text out in a pixel box; Render() turns the result into quads
 * scaled to world units, moves them through the object's matrix to the screen and paints them
 * batch by batch. The mesh and vertex buffers are shared by all text renderers and refilled on
 * each call, so their contents serve one Render() at a time.
 */
#include "engine/ui/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/ui/UIMesh.h"

namespace engine {

namespace {
UIMesh g_mesh;
std::vector<PaintVertex> g_paint;
}  // namespace

TextRenderer::TextRenderer() : _font(Font::Default()) {
    _settings.alignment = TextAnchor::MiddleCenter;
}

Rect TextRenderer::Box() const {
    // With a size of (4, 1) and a centred pivot the box is {-200, -50, 400, 100}.
    float w = size.x * kPixelsPerUnit, h = size.y * kPixelsPerUnit;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

TextLayoutResult TextRenderer::Layout() const {
    TextSettings s = _settings;
    s.font = _font.get();
    s.sprites = &spriteAsset;
    return LayoutText(_text, s, Box());
}

Rect TextRenderer::bounds() const {
    Rect b = Box();
    Vec3 p = transform().position();
    return {p.x + b.x / kPixelsPerUnit, p.y + b.y / kPixelsPerUnit, size.x, size.y};
}

void TextRenderer::Render(const RenderContext& ctx) {
    if (!_font || _text.empty())
        return;
    TextLayoutResult r = Layout();
    MaterialView mv = materialView();
    Color tint = mv.GetColor(MaterialProperty::Color);
    tint.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    g_mesh.Clear();
    const TextColorGradient* grad =
        enableVertexGradient && colorGradientPreset ? colorGradientPreset.get() : nullptr;
    AppendTextQuads(r, *_font, spriteAsset, grad, 1.0f / kPixelsPerUnit, g_mesh);
    const Mat4& m = transform().localToWorldMatrix();
    for (std::size_t b = 0; b < g_mesh.batchCount(); ++b) {
        const UIMesh::Batch& batch = g_mesh.batch(b);
        g_paint.clear();
        for (const UIVertex& v : batch.vertices)
            g_paint.push_back(
                {ctx.ToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0})), v.color * tint, v.uv});
        Painter::Triangles(batch.texture, g_paint, batch.indices);
    }
}

}  // namespace engine
