/*
 * Holds the state of one horse and tells listeners about changes. Each setter stores the new value
 * before it raises its event, so a handler that reads the sender sees the new state. Condition
 * changes first look up the condition by kind and hand that same object to the event. Nothing here
 * saves; that is left to the code that calls these methods.
 */
#include "data/save/horse/HorseItemData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZExtensions;
using framework::ZJson;

// Sets the fields directly, so building a horse raises no event.
HorseItemData::HorseItemData(std::string id, std::string name, bool allowPurchase, bool isOwned,
                             std::vector<std::shared_ptr<HorseConditionData>> horseConditionDataList,
                             std::shared_ptr<const HorseScriptableConfigData> horseScriptableConfigData)
    : Id(std::move(id)),
      Name(std::move(name)),
      AllowPurchase(allowPurchase),
      IsOwned(isOwned),
      HorseConditionDataList(std::move(horseConditionDataList)),
      ConfigData(std::move(horseScriptableConfigData)) {}

void HorseItemData::SetName(std::string name) {
    Name = std::move(name);
    ZExtensions::Raise(HorseNameUpdatedEvent, this, {});
}

void HorseItemData::SetAllowPurchase(bool allowPurchase) {
    AllowPurchase = allowPurchase;
    ZExtensions::Raise(HorseAllowPurchaseUpdatedEvent, this, {});
}

void HorseItemData::SetIsOwned(bool isOwned) {
    IsOwned = isOwned;
    ZExtensions::Raise(HorseIsOwnedUpdatedEvent, this, {});
}

// Returns the horse's own condition, not a copy. Changing it through this pointer skips
// HorseConditionUpdatedEvent; the three methods below change it and raise the event.
std::shared_ptr<HorseConditionData> HorseItemData::GetConditionData(HorseConditionType type) const {
    for (const auto& condition : HorseConditionDataList)
        if (condition->Condition == type)
            return condition;
    return nullptr;
}

void HorseItemData::IncreaseCondition(HorseConditionType type, int value, bool withAnim) {
    auto condition = GetConditionData(type);
    if (!condition)
        return;
    condition->IncreaseValue(value);
    // The arguments share the changed condition, so a listener reads the value after the change,
    // not the amount that was requested.
    ZExtensions::Raise(HorseConditionUpdatedEvent, this, HorseConditionUpdatedEventArgs(condition, withAnim));
}

void HorseItemData::DecreaseCondition(HorseConditionType type, int value, bool withAnim) {
    auto condition = GetConditionData(type);
    if (!condition)
        return;
    condition->DecreaseValue(value);
    ZExtensions::Raise(HorseConditionUpdatedEvent, this, HorseConditionUpdatedEventArgs(condition, withAnim));
}

void HorseItemData::UpdateCondition(HorseConditionType type, int value, bool withAnim) {
    auto condition = GetConditionData(type);
    if (!condition)
        return;
    // Sets a value outright, where the two methods above apply a difference.
    condition->UpdateValue(value);
    if (HorseConditionUpdatedEvent.HasSubscribers())
        HorseConditionUpdatedEvent.Raise(this, HorseConditionUpdatedEventArgs(condition, withAnim));
}

void to_json(Json& j, const HorseItemData& horse) {
    j = Json::object();
    j["Id"] = horse.Id;
    j["Name"] = horse.Name;
    j["AllowPurchase"] = horse.AllowPurchase;
    j["IsOwned"] = horse.IsOwned;
    j["HorseConditionDataList"] = ConfigJson::WriteAll(horse.HorseConditionDataList);
}

// Writes the fields directly and so raises no events. ConfigData is not part of the text; it has
// to be linked afterwards through SetConfigData.
void from_json(const Json& j, HorseItemData& horse) {
    ZJson::RequireObject(j, "HorseItemData");
    ZJson::Read(j, "Id", horse.Id);
    ZJson::Read(j, "Name", horse.Name);
    ZJson::Read(j, "AllowPurchase", horse.AllowPurchase);
    ZJson::Read(j, "IsOwned", horse.IsOwned);
    ConfigJson::ReadRecords(j, "HorseConditionDataList", horse.HorseConditionDataList);
}
