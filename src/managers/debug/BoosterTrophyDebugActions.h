#pragma once
// The debug options panel's actions on the player's boosters and trophies, as the panel's option list
// calls them; each does nothing until the application managers are all up. Edited values are passed
// on for the managers to judge.
#include "data/config/BoosterType.h"

struct BoosterTrophyDebugActions {
    // "Increase Booster", "Decrease Booster": without animation.
    static void IncreaseBooster(BoosterType booster, int boosterAmount);
    static void DecreaseBooster(BoosterType booster, int boosterAmount);
    // "Unlock Booster".
    static void UnlockBooster(BoosterType booster);
    // "Activate Booster": the booster the player takes into the next derby.
    static void ActivateBooster(BoosterType booster);
    // "Increase", "Decrease", "Update" of the trophy category: animated.
    static void IncreaseTrophy(int trophyValue);
    static void DecreaseTrophy(int trophyValue);
    static void UpdateTrophy(int trophyValue);
    // "Get: BoosterUnlock Trophy": the trophy manager logs the count; 0 while the managers are not up.
    static int GetBoosterUnlockTrophy(BoosterType unlockTrophyBoosterType);
};
