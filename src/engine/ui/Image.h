#pragma once
// A sprite (or a flat colour without one) stretched over its rectangle.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced   // corners kept at their size, edges and centre stretched (the sprite's border)
};

class Image : public Graphic, public ILayoutElement {
public:
    ImageType type = ImageType::Simple;
    bool fillCenter = true;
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
