#pragma once
// A sprite (or a flat colour without one) stretched over its rectangle.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh) override;

    // The sprite's size in canvas units.
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
