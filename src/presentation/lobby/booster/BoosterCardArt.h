#pragma once
// The drawing pieces the booster cards and the bundle cards share: lettering in the kit's outlined
// look, a picture kept in proportion, and the kit itself.
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"
#include "engine/render/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitFactory;
}

namespace boostercardart {

const presentation::KitFactory& Kit();
framework::BorderedTextUIComponent* Lettering(engine::RectTransform* rt, float size, engine::Color face,
                                              engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// "<sprite=0>" in the text draws the coin.
void UseCoinSprite(framework::BorderedTextUIComponent& text);
engine::Image* Picture(engine::RectTransform* rt, const engine::SpritePtr& sprite);
engine::Color HexColor(const std::string& hex, engine::Color fallback);

}  // namespace boostercardart
