/*
 * Supplies the image's render material, caching the altered copy until the normal one changes.
 */
#include "framework/ui/InverseMaskUI.h"

#include "engine/render/Material.h"

namespace framework {

std::shared_ptr<const engine::Material> InverseMaskUI::materialForRendering() const {
    std::shared_ptr<const engine::Material> normal = Image::materialForRendering();
    if (!normal)
        return normal;
    // Compared by pointer; holding _source keeps that material alive, so its address cannot be
    // reused by another.
    if (normal != _source || !_inverse) {
        _source = normal;
        _inverse = engine::Material::CopyOf(*normal);
        _inverse->SetInt(engine::MaterialProperty::StencilComp, kStencilNotEqual);
    }
    return _inverse;
}

}  // namespace framework
