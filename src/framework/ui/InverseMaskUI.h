#pragma once
// An image that draws only outside the stencil mask above it: it covers everything but the masked area
// (a spotlight on one element, the rest dimmed). It draws with a copy of its normal material whose
// "_StencilComp" is 6, not-equal; the copy is made again when the normal material is replaced.
#include <memory>

#include "engine/ui/Image.h"

namespace framework {

class InverseMaskUI : public engine::Image {
public:
    static constexpr int kStencilNotEqual = 6;

    std::shared_ptr<const engine::Material> materialForRendering() const override;

private:
    mutable std::shared_ptr<const engine::Material> _source;
    mutable std::shared_ptr<engine::Material> _inverse;
};

}  // namespace framework
