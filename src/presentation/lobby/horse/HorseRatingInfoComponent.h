#pragma once
// A horse's rating badge: the rating number on its star plate, a ring in the colour of the horse's
// rarity and the shield of its class. The owner sets the record, then shows the badge.
#include <optional>

#include "data/config/horse/HorseEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}  // namespace framework

struct HorseRatingInfoComponentData {
    bool IsHorseRatingSpriteSmall = false;
    int HorseOverallRating = 0;
    Rarity HorseRarity = Rarity::Common;
    ::HorseClass HorseClass = ::HorseClass::Class1;
};

class HorseRatingInfoComponent : public engine::Component {
public:
    struct Widgets {
        engine::Image* Rating = nullptr;
        engine::Image* Circle = nullptr;
        engine::Image* Badge = nullptr;
        framework::BorderedTextUIComponent* RatingValue = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    void SetData(const HorseRatingInfoComponentData& data) { _data = data; }
    const std::optional<HorseRatingInfoComponentData>& Data() const { return _data; }
    void Show();
    void Hide();

    framework::BorderedTextUIComponent* RatingValue() const { return _txtRatingValue.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::optional<HorseRatingInfoComponentData> _data;
    engine::Ref<engine::Image> _imgRating;
    engine::Ref<engine::Image> _imgCircle;
    engine::Ref<engine::Image> _imgBadge;
    engine::Ref<framework::BorderedTextUIComponent> _txtRatingValue;
};
