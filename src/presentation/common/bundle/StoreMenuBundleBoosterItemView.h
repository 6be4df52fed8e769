#pragma once
// A carousel page (or list row) that holds one booster bundle card: the page itself draws nothing, its
// item container is where the card of the bundle's size goes, stretched over it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/common/bundle/StoreMenuBundleBoosterItemModel.h"

namespace engine {
class Transform;
}  // namespace engine

class StoreMenuBundleBoosterItemView
    : public PassiveView<StoreMenuBundleBoosterItemModel, StoreMenuBundleBoosterItemModelData> {
public:
    static constexpr const char* TemplateName = "StoreMenuBundleBoosterItemView";

    // A page of pageSize under parent (its preferred width for a row layout), with the card's
    // container of cardSize in its middle.
    static StoreMenuBundleBoosterItemView* Build(engine::Transform* parent, engine::Vec2 pageSize,
                                                 engine::Vec2 cardSize);

    engine::Transform* TransformItemContainer() const { return _transformItemContainer.get(); }

private:
    engine::Ref<engine::Transform> _transformItemContainer;
};
