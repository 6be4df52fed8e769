/*
 * Turns the tester's edits and button presses on the debug panel into calls on the managers and
 * modules that own the game's data. Register binds the public fields and the action methods to
 * panel entries, and an action reads those fields when it is pressed. The entries call back into
 * this object, so it keeps their ids and removes them in its destructor. Actions on a running race
 * first go through GameplayHelpTarget, which gives null unless a normal derby is ready in the game
 * scene.
 */
#include "app/debug/DebugOptions.h"

#include "app/shell/AppController.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/RacerScriptableConfigDataRepository.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugPanel.h"
#include "framework/core/ZEnum.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/race/GameplayMatchCalculator.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/debug/BoosterTrophyDebugActions.h"
#include "managers/debug/ManagerDebugActions.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "presentation/common/popups/ProfilePopup.h"
#include "services/ServiceContainer.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

namespace app {

namespace {

// Lists an enum's names and integer values in table order. The panel passes back the value rather
// than the position, so an enum may have gaps: an entry with value 5 in first place is still set
// as 5.
template <class E>
std::vector<std::pair<std::string, int>> Options() {
    std::vector<std::pair<std::string, int>> options;
    for (const auto& e : framework::ZEnumTable<E>::entries)
        options.emplace_back(std::string(e.name), static_cast<int>(e.value));
    return options;
}

}  // namespace

// The panel's callbacks hold this object's address, so the entries must go before the object does.
DebugOptions::~DebugOptions() {
    Unregister();
}

// No container counts as not active, so a true result also tells the caller that Instance() is not
// null.
bool DebugOptions::IsAppManagersActive() {
    const AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers && managers->IsAllManagersReady();
}

void DebugOptions::Unavailable(const char* action, const char* owner) {
    engine::Console::Warning(std::string("DebugOptions: ") + action + ": cannot act, the " + owner +
                             " does not offer it yet");
}

// Does nothing while no controller exists.
void DebugOptions::GameReset() {
    if (AppController* controller = AppController::Instance())
        controller->ResetApp();
}
// The scale is absolute, not multiplied onto the current one: X10 pressed after X5 gives 10, not
// 50, and X1 restores normal speed.
void DebugOptions::GameSpeed_X1() {
    engine::Time::SetTimeScale(1);
}
void DebugOptions::GameSpeed_X5() {
    engine::Time::SetTimeScale(5);
}
void DebugOptions::GameSpeed_X10() {
    engine::Time::SetTimeScale(10);
}

// The managers' debug actions do nothing until every manager is up.
void DebugOptions::IncreaseCurrency() {
    // The type and the amount are read at the press, so the latest edits on the panel apply, and
    // they are passed on as entered.
    ManagerDebugActions::IncreaseCurrency(CurrencyType, CurrencyAmount);
}
void DebugOptions::DecreaseCurrency() {
    ManagerDebugActions::DecreaseCurrency(CurrencyType, CurrencyAmount);
}
void DebugOptions::UpdateCurrency() {
    ManagerDebugActions::UpdateCurrency(CurrencyType, CurrencyAmount);
}

void DebugOptions::IncreaseEnergy() {
    ManagerDebugActions::IncreaseEnergy(EnergyType, EnergyAmount);
}
void DebugOptions::DecreaseEnergy() {
    ManagerDebugActions::DecreaseEnergy(EnergyType, EnergyAmount);
}
void DebugOptions::UpdateEnergy() {
    ManagerDebugActions::UpdateEnergy(EnergyType, EnergyAmount);
}

void DebugOptions::UnlockHorse() {
    ManagerDebugActions::UnlockHorse(HorseId);
}
// HorseId plays no part in the two condition actions; they pass only the condition type and Value.
void DebugOptions::IncreaseCondition() {
    ManagerDebugActions::IncreaseCondition(Condition, Value);
}
void DebugOptions::DecreaseCondition() {
    ManagerDebugActions::DecreaseCondition(Condition, Value);
}

void DebugOptions::IncreaseBooster() {
    BoosterTrophyDebugActions::IncreaseBooster(Booster, BoosterAmount);
}
void DebugOptions::DecreaseBooster() {
    BoosterTrophyDebugActions::DecreaseBooster(Booster, BoosterAmount);
}
void DebugOptions::UnlockBooster() {
    BoosterTrophyDebugActions::UnlockBooster(Booster);
}

// Checks from the outside in: scene, container, manager, modules, then derby data. A non-null
// result promises that NormalModeData() and its DerbyConfigData are set, which lets Blast20 follow
// NormalModeData() without testing it. The current race and the player's module are not covered,
// so callers check those themselves.
NormalModeManager* DebugOptions::GameplayHelpTarget() {
    const SceneController* scenes = SceneController::Instance();
    if (!scenes || scenes->CurrentScene() != SceneName::Game)
        return nullptr;
    const GameManagerContainer* container = GameManagerContainer::Instance();
    NormalModeManager* manager = container ? container->NormalMode() : nullptr;
    if (!manager || !manager->IsAllModulesReady())
        return nullptr;
    const NormalModeDataPtr& derby = manager->NormalModeData();
    if (!derby || !derby->DerbyConfigData || derby->DerbyConfigData->GameMode != GameMode::Normal)
        return nullptr;
    return manager;
}

// The player's horse runs as if 20 tiles of one kind had been blasted.
void DebugOptions::Blast20() {
    NormalModeManager* manager = GameplayHelpTarget();
    if (!manager || !manager->NormalModeData()->CurrentRaceData())
        return;
    const auto& scriptable = ScriptableConfigRepositoryContainer::Instance();
    const auto* tiles = scriptable.BoardTileScriptableConfig();
    const auto* racers = scriptable.RacerScriptableConfig();
    // A missing tile repository becomes an empty list, so the one emptiness test below covers both
    // cases.
    const auto tileList = tiles ? tiles->GetDefaultTileConfigDataList()
                                : std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>{};
    auto racer = manager->NormalModeData()->CurrentRaceData()->GetFocusedRacerData(GameMode::Normal);
    if (tileList.empty() || !racers || !racer)
        return;
    // The index relies on Range leaving out its upper bound: with 5 tiles only 0 to 4 are valid.
    // The empty list has already been turned away.
    const auto& tile =
        tileList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tileList.size())))];
    // Only the focused racer receives the travel. The tile is drawn anew at each press, so two
    // presses may add different distances.
    racer->AddTravelData(
        GameplayMatchCalculator::CalculateRacerBlastTravelData(20, 1, *tile, racers->GetRacerConfigData()));
}

// Charges the player's booster by 999 in its own activation colour, which fills it.
void DebugOptions::FillBooster() {
    NormalModeManager* manager = GameplayHelpTarget();
    // A missing manager or player module ends as a null match module, leaving one test for the
    // whole chain.
    GameplayMatchModule* match = manager && manager->PlayerProcessorModule()
                                     ? manager->PlayerProcessorModule()->MatchModule()
                                     : nullptr;
    if (!match)
        return;
    GameplayBoosterModule& booster = match->BoosterModule();
    // Without a booster, or without activation requirements, there is no colour to charge by, so
    // the press does nothing.
    const BoosterConfigData* config =
        booster.PlayerBoosterData() ? booster.PlayerBoosterData()->GetConfigData() : nullptr;
    if (!config || !config->ActivationRequirementsConfig)
        return;
    booster.IncreaseBoosterProgress(config->ActivationRequirementsConfig->TileColorType, 999);
}

void DebugOptions::IncreaseTrophy() {
    BoosterTrophyDebugActions::IncreaseTrophy(TrophyValue);
}
void DebugOptions::DecreaseTrophy() {
    BoosterTrophyDebugActions::DecreaseTrophy(TrophyValue);
}
void DebugOptions::UpdateTrophy() {
    BoosterTrophyDebugActions::UpdateTrophy(TrophyValue);
}
// Uses its own booster choice from the Trophy category, not the Booster field that the booster
// actions share.
void DebugOptions::GetBoosterUnlockTrophy() {
    BoosterTrophyDebugActions::GetBoosterUnlockTrophy(UnlockTrophyBoosterType);
}

void DebugOptions::ShowProfilePopup() {
    // This check must come first, because the next statement dereferences Instance() without
    // testing it. The popup manager itself may still be null and is tested there.
    if (!IsAppManagersActive())
        return;
    if (PopupManager* popups = AppManagerContainer::Instance()->Popup())
        popups->Show(PopupManager::CreatePopupConfigData(PopupName::PROFILE_POPUP_NAME,
                                                         framework::PopupType::Default,
                                                         std::make_shared<ProfilePopupData>(), false));
}

void DebugOptions::PlayAdvancedHaptic() {
    ServiceContainer* services = ServiceContainer::Instance();
    // Without a container or a haptic service the press is ignored.
    if (services && services->Haptic())
        services->Haptic()->PlayAdvancedHaptic(HapticPreset);
}

// Clearing the list makes a repeated call harmless: Register and the destructor may both call it,
// and the second finds nothing to remove.
void DebugOptions::Unregister() {
    for (auto id : _entries)
        engine::DebugPanel::Remove(id);
    _entries.clear();
}

void DebugOptions::Register() {
    using engine::DebugPanel;
    // Without this a second registration would leave the old entries on the panel beside the new
    // ones, and their ids would share the list.
    Unregister();
    // Every id passes through here, since an entry whose id is not kept could not be removed by
    // Unregister.
    auto add = [this](DebugPanel::Id id) { _entries.push_back(id); };
    auto action = [&](const char* category, const char* name, void (DebugOptions::*fn)(),
                      int sort = DebugPanel::kDefaultSort) {
        // The method pointer is copied into the callback because fn is a parameter that ends with
        // this call. The object is held by address, so it must not move while registered.
        add(DebugPanel::AddAction(
            category, name, [this, fn] { (this->*fn)(); }, sort));
    };
    // The enum type is deduced from the field, so one helper serves all enum fields. Although
    // field is a parameter, the callbacks' reference binds to the member itself and stays valid
    // for as long as the options object lives.
    auto enumeration = [&](const char* category, const char* name, auto& field, int sort) {
        using E = std::remove_reference_t<decltype(field)>;
        add(DebugPanel::AddEnum(
            category, name, Options<E>(), [&field] { return static_cast<int>(field); },
            [&field](int v) { field = static_cast<E>(v); }, sort));
    };

    action("Application", "Reset Game", &DebugOptions::GameReset);
    action("Application", "GameSpeed: X1", &DebugOptions::GameSpeed_X1);
    action("Application", "GameSpeed: X5", &DebugOptions::GameSpeed_X5);
    action("Application", "GameSpeed: X10", &DebugOptions::GameSpeed_X10);

    // The fields get explicit sort keys, type -2 and amount -1, while the buttons below take the
    // default key.
    enumeration("Currency", "CurrencyType", CurrencyType, -2);
    add(DebugPanel::Bind("Currency", "CurrencyAmount", CurrencyAmount, -1));
    action("Currency", "Currency: Increase", &DebugOptions::IncreaseCurrency);
    action("Currency", "Currency: Decrease", &DebugOptions::DecreaseCurrency);
    action("Currency", "Currency: Update", &DebugOptions::UpdateCurrency);

    enumeration("Energy", "EnergyType", EnergyType, -2);
    add(DebugPanel::Bind("Energy", "EnergyAmount", EnergyAmount, -1));
    action("Energy", "Energy: Increase", &DebugOptions::IncreaseEnergy);
    action("Energy", "Energy: Decrease", &DebugOptions::DecreaseEnergy);
    action("Energy", "Energy: Update", &DebugOptions::UpdateEnergy);

    // HorseId serves only Unlock Horse; Condition and Value serve the two condition buttons.
    add(DebugPanel::Bind("Horse", "HorseId", HorseId, -3));
    enumeration("Horse", "Condition", Condition, -2);
    add(DebugPanel::Bind("Horse", "Value", Value, -1));
    action("Horse", "Unlock Horse", &DebugOptions::UnlockHorse);
    action("Horse", "IncreaseCondition", &DebugOptions::IncreaseCondition);
    action("Horse", "DecreaseCondition", &DebugOptions::DecreaseCondition);

    // Unlock Booster reads only the type; the amount matters to Increase and Decrease.
    enumeration("Booster", "Booster", Booster, -2);
    add(DebugPanel::Bind("Booster", "BoosterAmount", BoosterAmount, -1));
    action("Booster", "Increase Booster", &DebugOptions::IncreaseBooster);
    action("Booster", "Decrease Booster", &DebugOptions::DecreaseBooster);
    action("Booster", "Unlock Booster", &DebugOptions::UnlockBooster);

    // These two have no fields to edit and do nothing outside a running normal derby.
    action("Gameplay", "Blast: 20", &DebugOptions::Blast20);
    action("Gameplay", "Booster: Fill", &DebugOptions::FillBooster);

    add(DebugPanel::Bind("Trophy", "TrophyValue", TrophyValue, -1));
    // The sort key sets the place, not the order of registration: this entry is added second, but
    // key 3 puts it between Update (2) and Get (4), the only action that reads it.
    enumeration("Trophy", "UnlockTrophyBoosterType", UnlockTrophyBoosterType, 3);
    action("Trophy", "Increase", &DebugOptions::IncreaseTrophy, 0);
    action("Trophy", "Decrease", &DebugOptions::DecreaseTrophy, 1);
    action("Trophy", "Update", &DebugOptions::UpdateTrophy, 2);
    action("Trophy", "Get: BoosterUnlock Trophy", &DebugOptions::GetBoosterUnlockTrophy, 4);

    action("Profile", "Show Profile Popup", &DebugOptions::ShowProfilePopup, 0);

    enumeration("Haptic", "HapticPreset", HapticPreset, -2);
    action("Haptic", "Play Advanced Haptic", &DebugOptions::PlayAdvancedHaptic, 0);
}

}  // namespace app
