/*
 * Puts the horse repository behind a set of guarded operations and raises events when the active
 * horse, an unlock or a purchase permission changes. Calls that take an id first pass
 * IsKnownHorse, so a mistyped id stops before anything is changed or announced. Condition changes
 * look up the active horse, alter its record in memory and then save the repository. The entry
 * checks only read: they combine the active horse, the derby's configuration and the multiplier
 * held by the derby manager.
 */
#include "managers/horse/HorseManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/derby/FormulaHelper.h"
#include "data/config/horse/HorseConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"

using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "HorseManager";

HorseDataRepository* Repository() {
    return RepositoryContainer::Instance().Horse();
}

// The multiplier chosen for the next derby; 1 while no derby manager is up.
int CurrentMultiplier() {
    // The container and its derby manager are both optional here, so the entry check can still
    // compute a cost, at the plain multiplier, when either is absent.
    auto* container = AppManagerContainer::Instance();
    if (!container || !container->Derby())
        return 1;
    return container->Derby()->GetDerbyMultiplier();
}

// A missing repository or tutorial part counts as not complete, which makes OnBegin leave the
// active horse alone.
bool IsStoreHorsePurchaseComplete() {
    auto* tutorial = RepositoryContainer::Instance().Tutorial();
    if (!tutorial)
        return false;
    auto part = tutorial->GetPartData(TutorialPartId::StoreHorsePurchase);
    return part && part->IsState(TutorialPartState::Complete);
}
}  // namespace

void HorseManager::Save() const {
    if (auto* repository = Repository())
        repository->Save();
}

HorseManager::HorseItemDataPtr HorseManager::ActiveHorseData() const {
    auto* repository = Repository();
    return repository ? repository->GetActiveHorseData() : nullptr;
}

std::vector<HorseManager::HorseItemDataPtr> HorseManager::HorseDataList() const {
    auto* repository = Repository();
    if (!repository)
        return {};
    return repository->GetHorseDataList();
}

std::vector<HorseScriptableConfigDataPtr> HorseManager::HorseScriptableConfigDataList() const {
    auto* horses = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    if (!horses)
        return {};
    return horses->GetHorseConfigDataList();
}

std::shared_ptr<const ::HorseStatusConfigData> HorseManager::HorseStatusConfigData() const {
    auto* config = ConfigRepositoryContainer::Instance().HorseConfig();
    return config ? config->GetHorseStatusConfigData() : nullptr;
}

// A true result also proves that the repository exists. The callers depend on that and use the
// repository afterwards without a null test. The operation text only names the caller in the log.
bool HorseManager::IsKnownHorse(const std::string& horseId, const char* operation) const {
    auto* repository = Repository();
    if (repository && repository->GetHorseData(horseId))
        return true;
    ZLogger::Log(fmt::format("{0}: {1}: No horse with Id: {2}", kTypeName, operation, horseId), kChannel,
                 framework::LogLevel::Warning);
    return false;
}

void HorseManager::ActivateHorse(const std::string& id) {
    if (!IsKnownHorse(id, "ActivateHorse"))
        return;
    auto* repository = Repository();
    repository->ActivateHorse(id);
    repository->Save();
    // The record is read back from the repository after the activation and the save, so handlers
    // receive the horse that is active now.
    ZExtensions::Raise(ActiveHorseUpdatedEvent, this,
                       ActiveHorseUpdatedEventArgs{repository->GetActiveHorseData()});
}

void HorseManager::UnlockHorse(const std::string& horseId) {
    // An unknown id would announce a horse the player never got.
    if (!IsKnownHorse(horseId, "UnlockHorse"))
        return;
    Repository()->UnlockHorse(horseId);
    ZExtensions::Raise(HorseUnlockedEvent, this, HorseUnlockedEventArgs{horseId});
}

void HorseManager::SetAllowPurchaseHorse(const std::string& horseId, bool allowPurchase) {
    if (!IsKnownHorse(horseId, "SetAllowPurchaseHorse"))
        return;
    Repository()->SetAllowPurchaseHorse(horseId, allowPurchase);
    ZExtensions::Raise(HorseAllowPurchaseUpdatedEvent, this,
                       HorseAllowPurchaseUpdatedEventArgs{horseId, allowPurchase});
}

bool HorseManager::AllowEnterGame(const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const {
    // The horse test comes first and short-circuits the rest. Both later checks look the horse up
    // again themselves, so each can also be called alone.
    return ActiveHorseData() && AllowEnterGameWithHorseStatus(derbyConfigData) &&
           AllowEnterGameWithHorseClass(derbyConfigData);
}

bool HorseManager::AllowEnterGameWithHorseStatus(
    const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const {
    auto horse = ActiveHorseData();
    if (!horse || !derbyConfigData)
        return false;
    auto carrot = horse->GetConditionData(HorseConditionType::Carrot);
    if (!carrot)
        return false;
    // A horse without configuration is not refused here; the formula gets an empty table instead.
    // The table is static, so it is built once and the reference below can bind to it without a
    // copy.
    static const std::vector<HorseCarrotConsumeData> kNoTable;
    const auto& table = horse->ConfigData ? horse->ConfigData->HorseCarrotConsumeData : kNoTable;
    // The same formula and inputs as in PlayLevelPopupData, except that the multiplier is read
    // live from the derby manager. The popup's cost agrees with this check only while it was built
    // with that same multiplier.
    const int cost = FormulaHelper::GetMultipliedHorseCarrotConsume(
        table, carrot->ValueLimit, derbyConfigData->DerbyMode, CurrentMultiplier());
    // Having exactly the cost is enough: with a cost of 30, a value of 30 passes and 29 does not.
    return carrot->Value >= cost;
}

bool HorseManager::AllowEnterGameWithHorseClass(
    const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const {
    auto horse = ActiveHorseData();
    if (!horse || !derbyConfigData || !horse->ConfigData)
        return false;
    const auto& allowed = derbyConfigData->AllowedHorseClassList;
    // The class must be listed itself; no ranking is applied, so a higher class does not pass in
    // place of a lower one. An empty list refuses every horse.
    return std::find(allowed.begin(), allowed.end(), horse->ConfigData->HorseClass) != allowed.end();
}

void HorseManager::IncreaseActiveHorseCondition(HorseConditionType type, int value, bool withAnim) {
    auto horse = ActiveHorseData();
    if (!horse)
        return;
    horse->IncreaseCondition(type, value, withAnim);
    Save();
}

void HorseManager::DecreaseActiveHorseCondition(HorseConditionType type, int value) {
    auto horse = ActiveHorseData();
    if (!horse)
        return;
    horse->DecreaseCondition(type, value, true);
    Save();
}

void HorseManager::UpdateActiveHorseCondition(HorseConditionType type, int value) {
    auto horse = ActiveHorseData();
    if (!horse)
        return;
    horse->UpdateCondition(type, value, true);
    Save();
}

// Stamina is the Carrot condition, so this sets the very value that the derby entry check compares
// with the cost. With saveToJson false the new value stays in memory until a later save of the
// repository, so a caller that sets it repeatedly must ask for a save at the end.
void HorseManager::SetActiveHorseStamina(int value, bool saveToJson) {
    auto horse = ActiveHorseData();
    if (!horse)
        return;
    horse->UpdateCondition(HorseConditionType::Carrot, value, true);
    if (saveToJson)
        Save();
}

void HorseManager::SetHorseName(const HorseItemDataPtr& horseItemData, const std::string& name) {
    if (!horseItemData)
        return;
    horseItemData->SetName(name);
    Save();
}

std::shared_ptr<const HorseScriptableConfigData> HorseManager::GetHorseScriptableConfigData(
    const std::string& horseId) const {
    auto* horses = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    return horses ? horses->GetHorseConfigData(horseId) : nullptr;
}

void HorseManager::OnBegin() {
    // Until that lesson is complete, an active horse that is not owned is left in place.
    if (!IsStoreHorsePurchaseComplete())
        return;
    auto active = ActiveHorseData();
    // An owned active horse is kept, and with no active horse at all no default is chosen here.
    if (!active || active->IsOwned)
        return;
    for (const auto& horse : HorseDataList())
        if (horse->ConfigData && horse->ConfigData->IsDefault) {
            // Goes through the public call, so the switch is saved and announced like any other.
            // The first default horse in stored order wins, and the return keeps a second one from
            // replacing it.
            ActivateHorse(horse->Id);
            return;
        }
}
