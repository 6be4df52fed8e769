/*
 * Draws a list of points as a textured ribbon. Render takes the points to world space, measures
 * the distance along them, samples width and colour by the share of the length covered, and passes
 * screen points to DrawStrip. Bounds go through the same WorldPoint, so both follow useWorldSpace.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Strip.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end.
    _positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // An index outside the current count is ignored, so the count has to be set first.
    if (index >= 0 && index < positionCount())
        _positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return {};
    return _positions[static_cast<std::size_t>(index)];
}

Vec3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? _positions[i] : transform().TransformPoint(_positions[i]);
}

Rect LineRenderer::bounds() const {
    if (_positions.empty())
        return Renderer::bounds();
    Vec3 p = WorldPoint(0);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (std::size_t i = 1; i < _positions.size(); ++i) {
        Vec3 q = WorldPoint(i);
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The points are not copied, so the target keeps its own shape.
void LineRenderer::CopySettingsFrom(const LineRenderer& o) {
    loop = o.loop;
    useWorldSpace = o.useWorldSpace;
    widthCurve = o.widthCurve;
    widthMultiplier = o.widthMultiplier;
    colorGradient = o.colorGradient;
    textureMode = o.textureMode;
    SetSortingLayerName(o.sortingLayerName());
    SetSortingOrder(o.sortingOrder());
    SetSharedMaterial(o.sharedMaterial());
}

void LineRenderer::Render(const RenderContext& ctx) {
    std::size_t n = _positions.size();
    if (n < 2)
        return;
    std::vector<Vec3> world;
    world.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        world.push_back(WorldPoint(i));
    // Repeating the first point gives the closing segment its own length, width and colour
    // samples.
    if (loop)
        world.push_back(world.front());

    std::vector<float> along(world.size(), 0);
    // Points (0, 0), (3, 0), (3, 4) give 0, 3, 7, so the middle one samples at 3/7, not at half.
    for (std::size_t i = 1; i < world.size(); ++i)
        along[i] = along[i - 1] + Vec3::Distance(world[i - 1], world[i]);
    float total = along.back();

    MaterialView mv = materialView();
    Color tint = mv.GetColor(MaterialProperty::Color);
    tint.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    Texture* tex = sharedMaterial()->mainTexture.get();
    float scroll = static_cast<float>(Time::time()) * mv.GetFloat(MaterialProperty::ScrollSpeed, 0);
    float ppu = ctx.PixelsPerUnit();

    std::vector<StripPoint> pts;
    pts.reserve(world.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        // The total is 0 when all points coincide; they then sample the start.
        float t = total > 0 ? along[i] / total : 0;
        StripPoint p;
        p.screen = ctx.ToScreen(world[i]);
        p.halfWidth = 0.5f * widthCurve.Evaluate(t) * widthMultiplier * ppu;
        p.color = colorGradient.Evaluate(t) * tint;
        // Stretch runs u from 0 to 1 over the line; otherwise u grows by 1 per world unit,
        // whatever the length.
        float u = textureMode == LineTextureMode::Stretch ? t : along[i];
        p.u = u - scroll;
        pts.push_back(p);
    }
    DrawStrip(tex, pts, loop);
}

}  // namespace engine
