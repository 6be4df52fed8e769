#pragma once
// A page of the store's daily-deal bundle carousel: the page itself draws nothing, its item container
// is where the card of the bundle's size goes, stretched over it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemModel.h"

namespace engine {
class Transform;
}  // namespace engine

class StoreMenuBundleDailyDealItemView
    : public PassiveView<StoreMenuBundleDailyDealItemModel, StoreMenuBundleDailyDealItemModelData> {
public:
    static constexpr const char* TemplateName = "StoreMenuBundleDailyDealItemView";

    // A page of pageSize under parent (its preferred width for the carousel's row), with the card's
    // container of cardSize in its middle.
    static StoreMenuBundleDailyDealItemView* Build(engine::Transform* parent, engine::Vec2 pageSize,
                                                   engine::Vec2 cardSize);

    engine::Transform* TransformItemContainer() const { return _transformItemContainer.get(); }

private:
    engine::Ref<engine::Transform> _transformItemContainer;
};
