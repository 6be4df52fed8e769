#pragma once
// Derby entry, the multiplier and the derby being set up.
// Its rules come with its own work; until then it takes part in every phase and keeps the multiplier of
// the next derby, which the horse manager's carrot check reads.
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"

// The levels of the multiplier; everything outside the derby manager works with the value 1, 2 or 3.
enum class DerbyMultiplier { X1 = 0, X2 = 1, X3 = 2 };

struct DerbyMultiplierUpdatedEventArgs {
    // 1, 2 or 3.
    int MultiplierValue = 1;
};

class DerbyManager : public framework::ZManager<> {
public:
    using DerbyMultiplierUpdatedEventHandler =
        framework::ZEvent<DerbyManager*, const DerbyMultiplierUpdatedEventArgs&>;

    // Stores the level and announces its value, also when it did not change.
    void UpdateDerbyMultiplier(DerbyMultiplier level);
    // The value of the current level: 1, 2 or 3.
    int GetDerbyMultiplier() const { return static_cast<int>(_derbyMultiplier) + 1; }

    DerbyMultiplierUpdatedEventHandler DerbyMultiplierUpdatedEvent;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    DerbyMultiplier _derbyMultiplier = DerbyMultiplier::X1;
};
