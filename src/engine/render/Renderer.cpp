/*
 * Keeps the list of enabled renderers that the draw pass walks and wraps each renderer's Render in
 * shared painter state. Draw narrows the clip, sets the blending, calls Render and then puts the
 * clip back and turns additive drawing off.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/WorldClip.h"

namespace engine {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

void Renderer::SetSortingLayerName(std::string name) {
    // The rank is looked up before the move, which leaves name in an unspecified state.
    _sortingLayerValue = SortingLayer::ValueOf(name);
    _sortingLayerName = std::move(name);
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    if (_shared)
        return _shared;
    static const std::shared_ptr<Material> fallback = Material::DefaultSprite();
    return fallback;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _shared = std::move(material);
    // The next call to material() must copy this one rather than hand out the shared object for
    // changes.
    _ownMaterial = false;
}

Material* Renderer::material() {
    if (!_ownMaterial) {
        // Going through sharedMaterial() makes the default sprite material the source when none is
        // set.
        _shared = Material::CopyOf(*sharedMaterial());
        _ownMaterial = true;
    }
    return _shared.get();
}

Rect Renderer::bounds() const {
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

void Renderer::Draw(const RenderContext& context) {
    if (!Painter::WarmNext())
        return;
    const WorldClip* clip = WorldClip::Above(transform());
    const std::optional<Rect> outer = Painter::clip();
    if (clip) {
        const Rect window = clip->ScreenRect(context);
        // Intersecting means a world clip can only shrink the clip already set, never draw outside
        // it.
        Painter::SetClip(outer ? Rect::Intersect(*outer, window) : window);
    }
    Painter::SetAdditive(_additive);
    Render(context);
    Painter::SetAdditive(false);
    if (clip)
        Painter::SetClip(outer);
}

void Renderer::OnEnable() {
    RenderSystem::Install();
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Enabled();
}

}  // namespace engine
