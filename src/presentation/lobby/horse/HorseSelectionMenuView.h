#pragma once
// The horse list over the horse page: a panel with a scrolled grid of horse cards, laid out three to
// a row in the cards' sibling order, kept between the screen's safe edges.
#include "engine/core/Object.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/horse/HorseSelectionMenuModel.h"

namespace engine {
class RectTransform;
}  // namespace engine
class HorseItemView;

class HorseSelectionMenuView : public PassiveView<HorseSelectionMenuModel, HorseSelectionMenuModelData> {
public:
    struct Widgets {
        engine::RectTransform* Root = nullptr;  // fitted to the safe area
        engine::RectTransform* HorseItemContainer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    engine::RectTransform* TransformHorseItemContainer() const { return _transformHorseItemContainer.get(); }
    // A new card from the card template, under the container.
    HorseItemView* CreateHorseItemView();

    // The cards placed in rows by their sibling order, and the scrolled content sized to hold them.
    void LayoutCards();
    void FitSafeArea();

protected:
    void OnShow() override;

private:
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::RectTransform> _transformHorseItemContainer;
};
