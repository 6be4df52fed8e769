#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

void Renderer::SetSortingLayerName(std::string name) {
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
    _ownMaterial = false;
}

Material* Renderer::material() {
    if (!_ownMaterial) {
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
    if (!_additive) {
        Render(context);
        return;
    }
    Painter::SetAdditive(true);
    Render(context);
    Painter::SetAdditive(false);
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
