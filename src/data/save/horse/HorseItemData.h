#pragma once
// One horse of the player's stable: whether it is owned and may be bought, its name and its conditions
// (the carrot condition is its stamina), linked to its authored record when the collection loads. Every
// change raises its event with the horse as sender.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/horse/HorseConditionData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/ZJsonFwd.h"

struct HorseConditionUpdatedEventArgs {
    HorseConditionUpdatedEventArgs(std::shared_ptr<const ::HorseConditionData> horseConditionData,
                                   bool playAnimation)
        : HorseConditionData(std::move(horseConditionData)), PlayAnimation(playAnimation) {}

    // The condition that changed.
    std::shared_ptr<const ::HorseConditionData> HorseConditionData;
    // The caller's wish to animate the change.
    bool PlayAnimation = false;
};

class HorseItemData {
public:
    using HorseEventHandler = framework::ZEvent<HorseItemData*, framework::ZEventArgs>;
    using HorseConditionEventHandler =
        framework::ZEvent<HorseItemData*, const HorseConditionUpdatedEventArgs&>;

    HorseItemData() = default;
    HorseItemData(std::string id, std::string name, bool allowPurchase, bool isOwned,
                  std::vector<std::shared_ptr<HorseConditionData>> horseConditionDataList,
                  std::shared_ptr<const HorseScriptableConfigData> horseScriptableConfigData);
    HorseItemData(const HorseItemData&) = delete;
    HorseItemData& operator=(const HorseItemData&) = delete;

    // The Id of its authored record. Fixed by the constructor.
    std::string Id;
    // The authored default name until the player renames it.
    std::string Name;
    // Whether the store may sell it.
    bool AllowPurchase = false;
    bool IsOwned = false;
    // Fixed by the constructor; the conditions themselves change.
    std::vector<std::shared_ptr<HorseConditionData>> HorseConditionDataList;
    // Linked when the collection loads (not in JSON).
    std::shared_ptr<const HorseScriptableConfigData> ConfigData;

    HorseEventHandler HorseNameUpdatedEvent;
    HorseEventHandler HorseAllowPurchaseUpdatedEvent;
    HorseEventHandler HorseIsOwnedUpdatedEvent;
    HorseConditionEventHandler HorseConditionUpdatedEvent;

    void SetName(std::string name);
    void SetAllowPurchase(bool allowPurchase);
    void SetIsOwned(bool isOwned);
    void SetConfigData(std::shared_ptr<const HorseScriptableConfigData> configData) {
        ConfigData = std::move(configData);
    }

    // The first condition of that kind, or none.
    std::shared_ptr<HorseConditionData> GetConditionData(HorseConditionType type) const;
    // Each changes the condition of that kind inside its limits and raises HorseConditionUpdatedEvent; a
    // horse without that condition changes and raises nothing.
    void IncreaseCondition(HorseConditionType type, int value, bool withAnim);
    void DecreaseCondition(HorseConditionType type, int value, bool withAnim);
    // As above, but the event is raised only when someone listens, without the warning of an unheard
    // event.
    void UpdateCondition(HorseConditionType type, int value, bool withAnim);
};

void to_json(framework::Json& j, const HorseItemData& horse);
void from_json(const framework::Json& j, HorseItemData& horse);
