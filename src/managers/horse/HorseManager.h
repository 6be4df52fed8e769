#pragma once
// The player's horses: which one is active, which are owned and which may be bought, their carrot
// condition (the stamina) and their names, all kept in the horse repository and saved after each change.
// It also answers the two derby-entry questions that depend on the active horse: enough carrots for the
// derby at the chosen multiplier, and a class the derby allows.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/horse/HorseEnums.h"
#include "data/config/horse/HorseStatusConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"

struct ActiveHorseUpdatedEventArgs {
    std::shared_ptr<::HorseItemData> HorseItemData;
};

struct HorseUnlockedEventArgs {
    std::string Id;
};

struct HorseAllowPurchaseUpdatedEventArgs {
    std::string Id;
    bool AllowPurchase = false;
};

class HorseManager : public framework::ZManager<> {
public:
    using ActiveHorseUpdatedEventHandler =
        framework::ZEvent<HorseManager*, const ActiveHorseUpdatedEventArgs&>;
    using HorseUnlockedEventHandler = framework::ZEvent<HorseManager*, const HorseUnlockedEventArgs&>;
    using HorseAllowPurchaseUpdatedEventHandler =
        framework::ZEvent<HorseManager*, const HorseAllowPurchaseUpdatedEventArgs&>;
    using HorseItemDataPtr = std::shared_ptr<HorseItemData>;

    // Each read at every call; none (or empty) before the data has loaded.
    HorseItemDataPtr ActiveHorseData() const;
    std::vector<HorseItemDataPtr> HorseDataList() const;
    std::vector<HorseScriptableConfigDataPtr> HorseScriptableConfigDataList() const;
    std::shared_ptr<const ::HorseStatusConfigData> HorseStatusConfigData() const;

    // An id that names no saved horse changes, saves and announces nothing (logged).
    void ActivateHorse(const std::string& id);
    void UnlockHorse(const std::string& horseId);
    void SetAllowPurchaseHorse(const std::string& horseId, bool allowPurchase);

    // An active horse, then enough carrots, then an allowed class; the first false answers.
    bool AllowEnterGame(const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const;
    // The carrot value against the cost at the derby manager's current multiplier.
    bool AllowEnterGameWithHorseStatus(const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const;
    bool AllowEnterGameWithHorseClass(const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const;

    // The active horse's condition of that type, within its limit, announced by the horse record, then
    // the horse collection saved. Without an active horse nothing happens.
    void IncreaseActiveHorseCondition(HorseConditionType type, int value, bool withAnim);
    void DecreaseActiveHorseCondition(HorseConditionType type, int value);
    void UpdateActiveHorseCondition(HorseConditionType type, int value);
    // The race follows the stamina in memory and saves only when asked.
    void SetActiveHorseStamina(int value, bool saveToJson);
    void SetHorseName(const HorseItemDataPtr& horseItemData, const std::string& name);

    std::shared_ptr<const HorseScriptableConfigData> GetHorseScriptableConfigData(
        const std::string& horseId) const;

    ActiveHorseUpdatedEventHandler ActiveHorseUpdatedEvent;
    HorseUnlockedEventHandler HorseUnlockedEvent;
    HorseAllowPurchaseUpdatedEventHandler HorseAllowPurchaseUpdatedEvent;

protected:
    void OnBuild() override {}
    // Once the store's horse-purchase lesson is over, an active horse the player does not own gives way
    // to the default horse.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents() {}
    void RemoveEvents() {}

private:
    void Save() const;
    // False (logged) when no saved horse has that id.
    bool IsKnownHorse(const std::string& horseId, const char* operation) const;
};
