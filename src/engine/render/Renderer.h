#pragma once
// Base of everything drawn in the world (sprites, lines, trails, effects). A renderer draws on a
// sorting layer at an order within it; cameras draw the renderers whose object layer they include.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Anything the draw pass can sort and draw: renderers, and canvases of the interface.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(const RenderContext& context) = 0;
    // True when this draws an opaque picture over the whole screen as it stands, so that nothing
    // drawn before it shows (a curtain closed over a scene being changed).
    virtual bool CoversScreen(const RenderContext&) { return false; }
};

class Renderer : public Component, public Drawable {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    // Rank of the layer in the one list of sorting layers.
    int sortingLayerValue() const { return _sortingLayerValue; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The shared material (the default sprite material when none is set).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one, made on first use.
    Material* material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    bool HasPropertyBlock() const { return !_block.empty(); }
    MaterialView materialView() const { return {sharedMaterial().get(), &_block}; }

    // World rectangle covered (for fitting cameras and effects); a point at the position by default.
    virtual Rect bounds() const;

    // Drawn additively (glows, trails): see Painter::SetAdditive.
    bool additive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }

    void Draw(const RenderContext& context) final;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    virtual void Render(const RenderContext& context) = 0;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayerValue = 0;
    int _sortingOrder = 0;
    std::shared_ptr<Material> _shared;
    bool _ownMaterial = false;
    MaterialPropertyBlock _block;
    bool _additive = false;
};

}  // namespace engine
