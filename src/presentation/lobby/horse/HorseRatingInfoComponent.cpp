/*
 * Fills a horse's badge from a stored record. The record has to be set before Show, because
 * setting it draws nothing, and Hide drops it, so the next Show needs a new one to change the art.
 * Widgets that were not given are passed over.
 */
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

void HorseRatingInfoComponent::SetWidgets(const Widgets& widgets) {
    _imgRating = widgets.Rating;
    _imgCircle = widgets.Circle;
    _imgBadge = widgets.Badge;
    _txtRatingValue = widgets.RatingValue;
}

void HorseRatingInfoComponent::Show() {
    gameObject().SetActive(true);
    if (!_data)
        return;
    if (_txtRatingValue)
        _txtRatingValue->SetText(std::to_string(_data->HorseOverallRating));
    if (_imgRating)
        _imgRating->SetSprite(engine::AssetSprites::Get(
            _data->IsHorseRatingSpriteSmall ? app::SpriteResourceProvider::GetSmallHorseRatingSprite()
                                            : app::SpriteResourceProvider::GetLargeHorseRatingSprite()));
    // The white start value is only a target for the parser. The ring is tinted only when the
    // rarity's hex text parses, otherwise it keeps the colour it had.
    if (_imgCircle) {
        engine::Color circle = engine::Color::White();
        if (engine::Color::TryParseHex(app::ColorProvider::GetHorseRatingInfoCircleHex(_data->HorseRarity),
                                       circle))
            _imgCircle->SetColor(circle);
    }
    if (_imgBadge)
        _imgBadge->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetHorseClassBadgeSprite(_data->HorseClass)));
}

void HorseRatingInfoComponent::Hide() {
    _data.reset();
}
