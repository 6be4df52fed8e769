#pragma once
// The booster picture the gift, the buy-one-booster popup and the daily-deal widget share: the
// background in the colour of the booster's rank, the rank's frame and the booster's icon over them.
// The rank is the one of the player's item of that booster.
#include "data/config/BoosterType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

struct BoosterTileArt {
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Image> Icon;

    static BoosterTileArt Build(engine::Transform* parent, const char* name, engine::Vec2 pos, float size);
    void Paint(BoosterType type) const;
};
