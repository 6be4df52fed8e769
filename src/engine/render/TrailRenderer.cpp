/*
 * Each LateUpdate drops the points that are too old and, while emitting, keeps the object's
 * position once it has moved far enough. Render joins the current position to the kept points,
 * newest first, and hands them to DrawStrip in screen space.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Strip.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Re-enabled trails start from where the object is now, not from where it was switched off.
    _points.clear();
}

void TrailRenderer::Age() {
    double now = Time::time();
    // Points are stored in order of birth, so the first one young enough ends the search.
    std::size_t drop = 0;
    while (drop < _points.size() && now - _points[drop].born > time)
        ++drop;
    _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(drop));
}

void TrailRenderer::LateUpdate() {
    // Ageing comes before the emitting test, so a trail that stopped emitting still runs out.
    Age();
    if (!emitting)
        return;
    Vec3 here = transform().position();
    if (_points.empty() || Vec3::Distance(_points.back().position, here) >= minVertexDistance)
        _points.push_back({here, Time::time()});
}

std::vector<Vec3> TrailRenderer::positions() const {
    std::vector<Vec3> out;
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        out.push_back(it->position);
    return out;
}

void TrailRenderer::Render(const RenderContext& ctx) {
    // The head follows the object between kept points.
    std::vector<Vec3> world;
    world.push_back(transform().position());
    // Kept points lying on the head are skipped until one differs, as they would add segments
    // without length.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        if (world.size() > 1 || Vec3::Distance(it->position, world.front()) > 1e-5f)
            world.push_back(it->position);
    if (world.size() < 2)
        return;
    std::vector<float> along(world.size(), 0);
    for (std::size_t i = 1; i < world.size(); ++i)
        along[i] = along[i - 1] + Vec3::Distance(world[i - 1], world[i]);
    float total = along.back();
    MaterialView mv = materialView();
    Color tint = mv.GetColor(MaterialProperty::Color);
    tint.a *= mv.GetFloat(MaterialProperty::Alpha, 1);
    float ppu = ctx.PixelsPerUnit();
    std::vector<StripPoint> pts;
    for (std::size_t i = 0; i < world.size(); ++i) {
        // Distances 0, 1 and 4 from the head give t = 0, 0.25 and 1. As t is also the texture
        // coordinate, the texture spans the trail once.
        float t = total > 0 ? along[i] / total : 0;
        pts.push_back({ctx.ToScreen(world[i]), 0.5f * widthCurve.Evaluate(t) * widthMultiplier * ppu,
                       colorGradient.Evaluate(t) * tint, t});
    }
    DrawStrip(sharedMaterial()->mainTexture.get(), pts, false);
}

}  // namespace engine
