#pragma once
// What setting up a derby needs to know about the player and the derby being entered. The derby manager
// answers it from the tutorial, the horses and the derby entry.
#include <memory>

class HorseItemData;

class INormalModeSetupSource {
public:
    virtual ~INormalModeSetupSource() = default;
    // Until the tutorial's first (Core) part is complete, the derby is the tutorial derby: it starts in play
    // at once, without matchmaking or countdown, and its computer racers move only by their start settings.
    virtual bool IsCoreTutorialComplete() const = 0;
    // The player's active horse, its conditions and its linked authored record.
    virtual std::shared_ptr<const HorseItemData> GetActiveHorseData() const = 0;
    // The multiplier chosen for this derby: 1, 2 or 3. It scales the gold rewards and the carrot cost.
    virtual int GetDerbyMultiplier() const = 0;
};
