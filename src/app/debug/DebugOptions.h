#pragma once
// The game's debug options: values a tester edits and actions that change the player's gold, energy,
// horses, boosters and trophies through their managers, pick the booster taken into the next derby,
// speed the game up, reset it, help a running race, open the profile popup and try the haptic presets. No
// action changes data itself: each asks the manager or module that owns the data. While that owner does not
// offer the operation yet, the action says so on the console and does nothing.
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/economy/EconomyEnums.h"
#include "data/config/horse/HorseEnums.h"
#include "services/haptics/HapticPreset.h"

class NormalModeManager;

namespace app {

class DebugOptions {
public:
    // Editable values (all start at zero).
    ::CurrencyType CurrencyType{};
    int CurrencyAmount = 0;
    ::EnergyType EnergyType{};
    int EnergyAmount = 0;
    std::string HorseId;
    ::HorseConditionType Condition{};
    int Value = 0;
    ::BoosterType Booster{};
    int BoosterAmount = 0;
    int TrophyValue = 0;
    ::BoosterType UnlockTrophyBoosterType{};
    app::HapticPreset HapticPreset{};

    // "Application"
    void GameReset();
    void GameSpeed_X1();
    void GameSpeed_X5();
    void GameSpeed_X10();
    // "Currency"
    void IncreaseCurrency();
    void DecreaseCurrency();
    void UpdateCurrency();
    // "Energy"
    void IncreaseEnergy();
    void DecreaseEnergy();
    void UpdateEnergy();
    // "Horse"
    void UnlockHorse();
    void IncreaseCondition();
    void DecreaseCondition();
    // "Booster"
    void IncreaseBooster();
    void DecreaseBooster();
    void UnlockBooster();
    void ActivateBooster();
    // "Gameplay"
    void Blast20();
    void FillBooster();
    // "Trophy"
    void IncreaseTrophy();
    void DecreaseTrophy();
    void UpdateTrophy();
    void GetBoosterUnlockTrophy();
    // "Profile"
    void ShowProfilePopup();
    // "Haptic"
    void PlayAdvancedHaptic();

    // The application managers exist and are all ready.
    static bool IsAppManagersActive();

    // Puts every value and action on the debug panel, by category and sort key. Entries of an earlier
    // registration are removed first. The options must outlive their entries.
    void Register();
    void Unregister();
    ~DebugOptions();

private:
    // The running derby's race can be helped: the game scene, its modules ready, a normal derby.
    // The running normal derby's manager in the game scene once its modules are ready; else none.
    static NormalModeManager* GameplayHelpTarget();
    static void Unavailable(const char* action, const char* owner);
    std::vector<unsigned long long> _entries;
};

}  // namespace app
