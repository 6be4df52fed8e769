#pragma once
// The booster inventory, the active booster and the booster offer.
// Its rules come with its own work; until then it takes part in every phase and adds booster items
// (the reward manager's booster rewards), unlocking a locked booster first.
#include <string>

#include "data/config/BoosterType.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"

struct BoosterItemCountUpdatedEventArgs {
    // The item's id.
    std::string Id;
    int CurrentValue = 0;
    bool PlayAnimation = false;
};

class BoosterManager : public framework::ZManager<> {
public:
    using BoosterItemCountUpdatedEventHandler =
        framework::ZEvent<BoosterManager*, const BoosterItemCountUpdatedEventArgs&>;

    // Finds the item of the kind (nothing when there is none), unlocks it when locked, adds the amount,
    // saves the booster collection and announces the new count.
    void IncreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim);

    BoosterItemCountUpdatedEventHandler BoosterItemCountUpdatedEvent;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;
};
