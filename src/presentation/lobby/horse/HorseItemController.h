#pragma once
// One card of the horse list: it follows the horse in use (Selected and Normal), the horse's unlock
// (Locked to Normal) and the horse's carrots (the bars).
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/horse/HorseItemView.h"

class HorseItemController : public PassiveController<HorseItemModel, HorseItemModelData, HorseItemView> {
public:
    void Refresh();

protected:
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    framework::ZEventSubscription _conditionUpdated;
    framework::ZEventSubscription _activeHorseUpdated;
    framework::ZEventSubscription _horseUnlocked;
};
