/*
 * Supplies the pieces that cards are drawn from: outlined lettering, inline coin sprites,
 * proportioned pictures and colours read from hex text, with one kit shared by every caller.
 */
#include "presentation/lobby/booster/BoosterCardArt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "services/assets/KitSprites.h"

namespace boostercardart {

// The kit is built from the resources on the first call, then reused, so callers may keep the
// reference.
const presentation::KitFactory& Kit() {
    static const presentation::KitFactory kit = presentation::KitFactory::FromResources();
    return kit;
}

framework::BorderedTextUIComponent* Lettering(engine::RectTransform* rt, float size, engine::Color face,
                                              engine::TextAnchor anchor) {
    // Equal face colours top and bottom give a flat fill. Outline and shadow are a twelfth of the
    // size but at least 3: size 34 gives 2.83, raised to 3, while size 48 gives 4.
    presentation::KitLettering look;
    look.size = size;
    look.face = face;
    look.faceBottom = face;
    look.outline = engine::Color::FromBytes(34, 18, 70);
    look.outlineWidth = std::max(3.0f, size / 12);
    look.shadowOffset = {0, -std::max(3.0f, size / 12)};
    framework::BorderedTextUIComponent* text = presentation::KitFactory::Title(rt, "", look);
    text->TextBorder()->alignment = anchor;
    text->TextFace()->alignment = anchor;
    return text;
}

void UseCoinSprite(framework::BorderedTextUIComponent& text) {
    auto coin = Kit().Sprite(app::KitSprites::IconCoin);
    // Border and face are separate texts, so both need the sprite for the "<sprite=0>" tag; a null
    // one is skipped.
    for (engine::Text* t : {text.TextBorder(), text.TextFace()})
        if (t)
            t->spriteAsset = {coin};
}

engine::Image* Picture(engine::RectTransform* rt, const engine::SpritePtr& sprite) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::AssetSprites::Get(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Color HexColor(const std::string& hex, engine::Color fallback) {
    engine::Color color = fallback;
    return engine::Color::TryParseHex(hex, color) ? color : fallback;
}

}  // namespace boostercardart
